# make run: build and start the program in this terminal.
# make test: build, then run every test twice: a plain build and one under
# AddressSanitizer and UndefinedBehaviorSanitizer (the fuzzers' saved inputs
# among them); then the test suite built for the browser under node, and the
# page in headless Chromium.
# make web: build the page (WebAssembly) and say where it is.
# make fuzz: build the fuzzers with clang and run each for FUZZ_SECONDS.
BUILD := build
ASAN_BUILD := build-asan
WEB_BUILD := build-web
FUZZ_BUILD := build-fuzz
FUZZERS := key_decoder utf8 line_editor scan_integer
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)

.PHONY: all deps build build-asan run test test-plain test-asan fuzz bench format clean
.PHONY: deps-web configure-web web test-web bench-web

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)

build-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZORVELAN_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j$(JOBS)

run: build
	@$(BUILD)/app/zorvelan

test-plain: build
	@cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

test-asan: build-asan
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --output-on-failure -j$(JOBS)

test: test-plain test-asan test-web

# Each fuzzer starts from its saved inputs and keeps what it finds in the
# fuzz build; an input that fails a check is saved among the inputs in
# fuzz/corpus/ (a test from then on), and the inputs that reach new code
# are merged into them.
fuzz: deps
	@command -v clang++-14 >/dev/null || scripts/install-deps clang-14 libclang-rt-14-dev
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++-14 -DZORVELAN_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j$(JOBS) --target zorvelan_fuzzers
	@for f in $(FUZZERS); do \
		echo "== $$f ($(FUZZ_SECONDS) s)"; \
		mkdir -p $(FUZZ_BUILD)/found/$$f; \
		$(FUZZ_BUILD)/fuzz/fuzz_$$f -max_total_time=$(FUZZ_SECONDS) \
			-artifact_prefix=fuzz/corpus/$$f/ -print_final_stats=1 \
			$(FUZZ_BUILD)/found/$$f fuzz/corpus/$$f || exit 1; \
		$(FUZZ_BUILD)/fuzz/fuzz_$$f -merge=1 fuzz/corpus/$$f \
			$(FUZZ_BUILD)/found/$$f 2>/dev/null || exit 1; \
	done

bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done
	@$(MAKE) --no-print-directory bench-web

# The browser's build: emscripten finds its JavaScript tools in Debian's
# node modules, and node 20 runs its output only without its own fetch.
deps-web:
	@scripts/install-deps --web

configure-web: deps-web
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) \
		-DCMAKE_BUILD_TYPE=MinSizeRel \
		-DCMAKE_CROSSCOMPILING_EMULATOR="$$(command -v node);--no-experimental-fetch" >/dev/null

web: configure-web
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j$(JOBS) \
		--target zorvelan zorvelan-portable
	@echo "The page (serve its folder): $(abspath $(WEB_BUILD))/page/zorvelan.html"
	@echo "One file, opens from the disk: $(abspath $(WEB_BUILD))/page/zorvelan-portable.html"

# The suite under node and the page in Chromium, from one CTest run.
test-web: configure-web
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j$(JOBS)
	@cd tests/browser && npm ci --no-audit --no-fund --loglevel=error
	@cd $(WEB_BUILD) && ctest --output-on-failure -j$(JOBS)

bench-web: web
	@cd tests/browser && npm ci --no-audit --no-fund --loglevel=error
	@node bench/browser/page_ratios.js $(WEB_BUILD)/page

format:
	@command -v clang-format-16 >/dev/null || scripts/install-deps clang-format-16
	@git ls-files "*.cpp" "*.hpp" | xargs clang-format-16 -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD) $(FUZZ_BUILD)
