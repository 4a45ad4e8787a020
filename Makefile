# SPDX-License-Identifier: GPL-3.0-or-later
# make run: build the program alone (no tests, no GoogleTest) and start it
# in this terminal; `make run ARGS=--silencio` passes options to it.
# make test: every test, in three builds: a plain one, the test suite built
# for the browser under node with the page in headless Chromium, and one
# under AddressSanitizer and UndefinedBehaviorSanitizer (the in-process
# suites and the fuzzers' saved inputs; the tests that run the program in
# tmux are the plain build's). Each build's tests run while the next one
# compiles.
# make test-plain, test-web, test-asan: one build and its tests.
# make web: build the page (WebAssembly) and say where it is.
# make fuzz: build the fuzzers with clang and run each for FUZZ_SECONDS.
# make deb: the Debian package zorvelan_2.0-1_amd64.deb, in build-deb/.
# make help: every target, one line each.
BUILD := build
ASAN_BUILD := build-asan
RUN_BUILD := build-run
DEB_BUILD := build-deb
WEB_BUILD := build-web
FUZZ_BUILD := build-fuzz
FUZZERS := key_decoder utf8 line_editor scan_integer definition_table jflap_reader \
	jflap_page_form regex nfa_table
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
ARGS ?=
# `make run` uses pipefail.
SHELL := /bin/bash
# The builds' own makes say nothing of the folders they enter.
MAKEFLAGS += --no-print-directory
# A new build folder gets Ninja, which compiles every file as soon as it
# can instead of a library's files only once the libraries below it are
# built; a folder that CMake already set up keeps what it has.
CMAKE_GENERATOR_FOR = $$([ -f $(1)/CMakeCache.txt ] || ! command -v ninja >/dev/null || echo -G Ninja)

.PHONY: all deps build build-asan run test test-plain test-asan fuzz bench deb format clean
.PHONY: deps-web configure-web web build-web-tests test-web bench-web
# Without this, `make help` would take the help/ folder for a target that
# is already made.
.PHONY: help

all: build

deps:
	@scripts/install-deps

# The plain build keeps only the debug information that a backtrace's
# lines need (-g1): it compiles a sixth faster, and runs as fast.
build: deps
	@cmake -S . -B $(BUILD) $(call CMAKE_GENERATOR_FOR,$(BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		"-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)

# The sanitizer build is for the tests: no benchmarks, whose figures would
# be the sanitizers' own, and only the debug information that a report's
# lines need (-g1), which compiles a quarter faster.
build-asan: deps
	@cmake -S . -B $(ASAN_BUILD) $(call CMAKE_GENERATOR_FOR,$(ASAN_BUILD)) \
		-DCMAKE_BUILD_TYPE=Debug -DZORVELAN_SANITIZE=ON \
		-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
		-DCMAKE_CXX_FLAGS_DEBUG=-g1 >/dev/null
	@cmake --build $(ASAN_BUILD) -j$(JOBS)

# The program alone, quietly: one line says when it is being built, and the
# build's own output shows only when the build fails.
run:
	@scripts/install-deps --run
	@[ -f $(RUN_BUILD)/CMakeCache.txt ] || cmake -S . -B $(RUN_BUILD) \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVELAN_TESTS=OFF >/dev/null
	@set -o pipefail; cmake --build $(RUN_BUILD) -j$(JOBS) --target zorvelan 2>&1 \
		| awk -v logfile=$(RUN_BUILD)/build.log 'BEGIN { printf "" > logfile } \
			!said && /Building|Linking/ { print "Compilando zorvelan en $(RUN_BUILD)/ ..."; said = 1; fflush() } \
			{ print >> logfile }' \
		|| { cat $(RUN_BUILD)/build.log; exit 1; }
	@$(RUN_BUILD)/app/zorvelan $(ARGS)

# How each build's tests are run: CTest in the build's folder, with the
# sanitizers' settings in their build.
PLAIN_CTEST := cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
ASAN_CTEST := cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j$(JOBS)
WEB_CTEST := cd $(WEB_BUILD) && ctest --output-on-failure -j$(JOBS)

test-plain: build
	@$(PLAIN_CTEST)

test-asan: build-asan
	@$(ASAN_CTEST)

# The builds one after another, each build's tests started in the
# background as soon as it is built, while the next one compiles: most of
# them wait on a terminal, a timer or the browser, so the processors go to
# the compiler meanwhile. Each CTest run writes ctest.log in its build's
# folder; the logs are shown in order once every run has ended, and the
# target fails if a build or a run did. The builds that overlap the runs
# compile at a lower priority (nice): the tests that keep time against
# the clock, such as the hidden tab's, then get the processor when they
# wake, and the compiler takes the rest.
test: build
	@( $(PLAIN_CTEST) ) >$(BUILD)/ctest.log 2>&1 & plain=$$!; \
	web=""; asan=""; built=0; \
	if nice -n 10 $(MAKE) build-web-tests; then \
		( $(WEB_CTEST) ) >$(WEB_BUILD)/ctest.log 2>&1 & web=$$!; \
		if nice -n 10 $(MAKE) build-asan; then \
			( $(ASAN_CTEST) ) >$(ASAN_BUILD)/ctest.log 2>&1 & asan=$$!; \
			built=1; \
		fi; \
	fi; \
	status=0; \
	for run in "$$plain $(BUILD)" "$$web $(WEB_BUILD)" "$$asan $(ASAN_BUILD)"; do \
		set -- $$run; [ $$# -eq 2 ] || continue; \
		wait $$1 || status=1; \
		echo "== The tests in $$2/"; cat $$2/ctest.log; \
	done; \
	[ $$built -eq 1 ] || { echo "make test: a build failed; its tests did not run" >&2; status=1; }; \
	exit $$status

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
	@cmake --build $(BUILD) -j$(JOBS) --target zorvelan_benchmarks
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done
	@$(MAKE) bench-web

# The browser's build: emscripten finds its JavaScript tools in Debian's
# node modules, and node 20 runs its output only without its own fetch.
deps-web:
	@scripts/install-deps --web

# The page's own npm package (the graph's library) comes first: CMake looks
# for it when it configures. Without it (no network) the page is built all
# the same, and says it cannot draw the graph.
configure-web: deps-web
	@cd web && npm ci --no-audit --no-fund --loglevel=error || \
		echo "make: web/: npm ci failed; the page will not draw the graph" >&2
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) \
		$(call CMAKE_GENERATOR_FOR,$(WEB_BUILD)) -DCMAKE_BUILD_TYPE=MinSizeRel \
		-DCMAKE_CROSSCOMPILING_EMULATOR="$$(command -v node);--no-experimental-fetch" >/dev/null

web: configure-web
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j$(JOBS) \
		--target zorvelan zorvelan-portable
	@echo "One file, opens from the disk: $(abspath $(WEB_BUILD))/page/zorvelan-portable.html"
	@echo "The page (serve its folder): $(abspath $(WEB_BUILD))/page/zorvelan.html"

# The suite under node and the page in Chromium, from one CTest run. The
# browser tests' packages are fetched while the build compiles.
build-web-tests: configure-web
	@( cd tests/browser && npm ci --no-audit --no-fund --loglevel=error ) & npm=$$!; \
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j$(JOBS); built=$$?; \
	wait $$npm && exit $$built

test-web: build-web-tests
	@$(WEB_CTEST)

bench-web: web
	@cd tests/browser && npm ci --no-audit --no-fund --loglevel=error
	@node bench/browser/page_ratios.js $(WEB_BUILD)/page

# A Release build with Debian's flags (its -O2 and hardening in place of
# CMake's -O3), packed by CPack: a stripped binary, the manual page and the
# completion; Depends from dpkg-shlibdeps.
deb:
	@scripts/install-deps --run dpkg-dev file
	@export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DZORVELAN_TESTS=OFF \
		-DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
		-DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" >/dev/null
	@cmake --build $(DEB_BUILD) -j$(JOBS) -- -s >/dev/null
	@cd $(DEB_BUILD) && { cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; exit 1; }; }
	@ls -l $(DEB_BUILD)/zorvelan_*.deb

format:
	@command -v clang-format-16 >/dev/null || scripts/install-deps clang-format-16
	@git ls-files "*.cpp" "*.hpp" | xargs clang-format-16 -i

# One line for each target.
help:
	@echo "make                the same as make build"
	@echo "make all            the same as make build"
	@echo "make deps           installs the Debian packages that building and testing need"
	@echo "make build          builds everything in $(BUILD)/ (RelWithDebInfo)"
	@echo "make build-asan     builds everything under ASan and UBSan in $(ASAN_BUILD)/"
	@echo "make run            builds the program alone and starts it (options in ARGS=)"
	@echo "make test           test-plain, test-web and test-asan, in that order"
	@echo "make test-plain     make build, then every test in $(BUILD)/"
	@echo "make test-asan      make build-asan, then every test in $(ASAN_BUILD)/"
	@echo "make fuzz           the fuzzers, built with clang, each run FUZZ_SECONDS ($(FUZZ_SECONDS))"
	@echo "make bench          builds and runs the benchmarks, then make bench-web"
	@echo "make deb            the Debian package, in $(DEB_BUILD)/"
	@echo "make format         clang-format 16 over every C++ file"
	@echo "make clean          removes every build folder"
	@echo "make deps-web       installs what the browser's build needs"
	@echo "make configure-web  configures the browser's build in $(WEB_BUILD)/"
	@echo "make web            builds the page (WebAssembly) and says where it is"
	@echo "make build-web-tests  builds the page, the suite for the browser, its packages"
	@echo "make test-web       the suite under node and the page in headless Chromium"
	@echo "make bench-web      builds the page and measures it"
	@echo "make help           this list"

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(RUN_BUILD) $(DEB_BUILD) $(WEB_BUILD) $(FUZZ_BUILD)
