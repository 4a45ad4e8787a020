// SPDX-License-Identifier: GPL-3.0-or-later
// --determinista --minimo against OpenFST's tools (Debian's libfst-tools)
// on the same automata: "the n-th character from the end is an a" for n =
// 10 to 16 (n + 1 states, 2^n deterministic ones) and random NFAs of 20
// states with λ-transitions. Each automaton is written once as a JFLAP file
// for the program and in OpenFST's text form, compiled beforehand; then
// the best wall time of three runs of
//   zorvelan --automata F.jff --afn --determinista --minimo > /dev/null
// and of
//   [fstrmepsilon F.fst |] fstdeterminize | fstminimize > /dev/null
// (OpenFST determinises λ as a symbol of its own: its ε are taken out
// first where there are any) are printed with the states each made, and
// their ratio. Without OpenFST's tools it says so and times the program
// alone. Last, the run of an NFA on its set of states against its
// deterministic automaton's, per line of the same length.
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "automaton/files/jflap_nfa_writer.hpp"
#include "constructions/dfa.hpp"
#include "constructions/minimisation.hpp"
#include "constructions/nfa_machine.hpp"
#include "constructions/subset_construction.hpp"

extern char** environ;

namespace {

using std::chrono::steady_clock;
using zorvelan::Nfa;

constexpr const char* kBinary = ZORVELAN_BINARY;
constexpr const char* kBuildDir = ZORVELAN_BENCH_DIR;
constexpr int kRuns = 3;

Nfa NthFromTheEnd(std::size_t n) {
  Nfa nfa;
  for (std::size_t s = 0; s <= n; ++s) {
    zorvelan::AddNfaState(nfa, "q" + std::to_string(s), s == n);
  }
  zorvelan::AddNfaTransition(nfa, 0, 0, "a");
  zorvelan::AddNfaTransition(nfa, 0, 0, "b");
  zorvelan::AddNfaTransition(nfa, 0, 1, "a");
  for (std::size_t s = 1; s < n; ++s) {
    zorvelan::AddNfaTransition(nfa, s, s + 1, "a");
    zorvelan::AddNfaTransition(nfa, s, s + 1, "b");
  }
  return nfa;
}

// 20 states, 50 transitions on a or b and 8 on λ, the start reading both.
Nfa RandomNfa(unsigned seed) {
  std::mt19937 random(seed);
  Nfa nfa;
  for (std::size_t s = 0; s < 20; ++s) {
    zorvelan::AddNfaState(nfa, "q" + std::to_string(s), random() % 4 == 0);
  }
  zorvelan::AddNfaTransition(nfa, 0, 1 + random() % 19, "a");
  zorvelan::AddNfaTransition(nfa, 0, 1 + random() % 19, "b");
  for (int t = 0; t < 50; ++t) {
    zorvelan::AddNfaTransition(nfa, random() % 20, random() % 20,
                               random() % 2 ? "a" : "b");
  }
  for (int t = 0; t < 8; ++t) {
    zorvelan::AddNfaLambda(nfa, random() % 20, random() % 20);
  }
  return nfa;
}

// OpenFST's text form of an acceptor: an arc per line, the first from the
// start state, then the final states; a is 1, b 2 and ε 0.
std::string FstText(const Nfa& nfa) {
  std::string text;
  for (int pass = 0; pass < 2; ++pass) {
    for (const zorvelan::NfaTransition& transition : nfa.transitions) {
      if ((transition.from == nfa.start) != (pass == 0)) {
        continue;
      }
      const int label = !transition.read ? 0 : *transition.read == 'a' ? 1 : 2;
      text += std::to_string(transition.from) + " " +
              std::to_string(transition.to) + " " + std::to_string(label) +
              "\n";
    }
  }
  for (std::size_t s = 0; s < nfa.states.size(); ++s) {
    if (nfa.states[s].accepting) {
      text += std::to_string(s) + "\n";
    }
  }
  return text;
}

std::optional<double> Seconds(const std::string& command) {
  const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
  const auto start = steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr,
                  const_cast<char* const*>(argv), environ) != 0) {
    return std::nullopt;
  }
  int status = 0;
  // --lote exits 1 when some line is rejected.
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) > 1) {
    return std::nullopt;
  }
  return std::chrono::duration<double>(steady_clock::now() - start).count();
}

std::optional<double> Best(const std::string& command) {
  std::optional<double> best;
  for (int run = 0; run < kRuns; ++run) {
    const std::optional<double> seconds = Seconds(command);
    if (!seconds) {
      return std::nullopt;
    }
    best = best ? std::min(*best, *seconds) : *seconds;
  }
  return best;
}

std::string Output(const std::string& command) {
  std::string output;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
      output += buffer;
    }
    pclose(pipe);
  }
  return output;
}

// The first number after `label` in `text`, or "?".
std::string NumberAfter(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  if (at == std::string::npos) {
    return "?";
  }
  const std::size_t digits =
      text.find_first_of("0123456789", at + label.size());
  const std::size_t end = text.find_first_not_of("0123456789", digits);
  return digits == std::string::npos ? "?" : text.substr(digits, end - digits);
}

std::string Quoted(const std::filesystem::path& path) {
  return "'" + path.string() + "'";
}

// Nanoseconds per line of `length`, for the NFA's set of states and for
// its deterministic automaton.
void PerLine(const Nfa& nfa, const std::string& name) {
  const zorvelan::NfaMachine machine(nfa);
  const zorvelan::Dfa dfa = *zorvelan::Determinise(nfa).dfa;
  std::mt19937 random(3);
  std::vector<std::string> lines(20000);
  for (std::string& line : lines) {
    for (int i = 0; i < 40; ++i) {
      line += random() % 2 ? 'a' : 'b';
    }
  }
  const auto time = [&](auto&& accepts) {
    std::size_t accepted = 0;
    const auto start = steady_clock::now();
    for (const std::string& line : lines) {
      accepted += accepts(line) ? 1 : 0;
    }
    const double ns =
        std::chrono::duration<double, std::nano>(steady_clock::now() - start)
            .count() /
        static_cast<double>(lines.size());
    return std::pair(ns, accepted);
  };
  const auto [nfa_ns, nfa_accepted] =
      time([&](const std::string& line) { return machine.Accepts(line); });
  // The deterministic run as --lote's table does it: a look-up a
  // character, the letters found once.
  std::array<std::size_t, 256> letter_of{};
  for (std::size_t l = 0; l < dfa.letters.size(); ++l) {
    for (std::size_t byte = 0; byte < 256; ++byte) {
      if (dfa.letters[l][byte]) {
        letter_of[byte] = l;
      }
    }
  }
  const auto [dfa_ns, dfa_accepted] = time([&](const std::string& line) {
    std::size_t state = dfa.start;
    for (const char c : line) {
      state = dfa.Next(state, letter_of[static_cast<unsigned char>(c)]);
    }
    return dfa.states[state].accepting;
  });
  std::printf("%-24s %10.0f ns %10.0f ns %7.2f  %s\n", name.c_str(), nfa_ns,
              dfa_ns, nfa_ns / dfa_ns,
              nfa_accepted == dfa_accepted ? "mismos veredictos"
                                           : "VEREDICTOS DISTINTOS");
}

}  // namespace

int main() {
  const std::filesystem::path folder =
      std::filesystem::path(kBuildDir) / "constructions_ratio";
  std::filesystem::create_directories(folder);
  const bool fst = Seconds("command -v fstdeterminize >/dev/null").has_value();
  if (!fst) {
    std::printf(
        "Sin las herramientas de OpenFST (libfst-tools): solo el "
        "programa.\n");
  }
  struct Case {
    std::string name;
    Nfa nfa;
  };
  std::vector<Case> cases;
  for (std::size_t n = 10; n <= 16; ++n) {
    cases.push_back(
        {"n-ésima desde el final " + std::to_string(n), NthFromTheEnd(n)});
  }
  for (unsigned seed = 1; seed <= 5; ++seed) {
    cases.push_back(
        {"aleatorio de 20, " + std::to_string(seed), RandomNfa(seed)});
  }
  std::printf("%-28s %9s %9s %9s %9s %7s\n", "autómata", "zorvelan", "estados",
              "OpenFST", "estados", "razón");
  for (const Case& c : cases) {
    const std::filesystem::path jff = folder / "automata.jff";
    const std::filesystem::path fst_text = folder / "automata.fst.txt";
    const std::filesystem::path compiled = folder / "automata.fst";
    std::ofstream(jff) << zorvelan::WriteJflap(c.nfa);
    std::ofstream(fst_text) << FstText(c.nfa);
    const std::string ours = std::string(kBinary) + " --automata " +
                             Quoted(jff) + " --afn --determinista --minimo";
    const std::optional<double> our_seconds = Best(ours + " > /dev/null");
    const std::string our_states =
        NumberAfter(Output(ours + " | head -3"), "Autómata mínimo: ");
    std::optional<double> their_seconds;
    std::string their_states = "-";
    if (fst) {
      Seconds("fstcompile --acceptor " + Quoted(fst_text) + " " +
              Quoted(compiled));
      const bool lambda = zorvelan::HasLambda(c.nfa);
      const std::string theirs =
          (lambda ? "fstrmepsilon " + Quoted(compiled) + " | fstdeterminize"
                  : "fstdeterminize " + Quoted(compiled)) +
          " | fstminimize";
      their_seconds = Best(theirs + " > /dev/null");
      their_states = NumberAfter(Output(theirs + " | fstinfo"), "# of states");
    }
    std::printf("%-28s %8.3fs %9s ", c.name.c_str(), our_seconds.value_or(-1),
                our_states.c_str());
    if (their_seconds) {
      std::printf("%8.3fs %9s %7.2f\n", *their_seconds, their_states.c_str(),
                  our_seconds.value_or(0) / *their_seconds);
    } else {
      std::printf("%9s %9s %7s\n", "-", "-", "-");
    }
  }
  std::printf(
      "\n(OpenFST no completa: su mínimo no tiene el estado muerto "
      "que este añade donde falta una transición.)\n\n");
  std::printf("%-24s %13s %13s %7s\n", "por línea de 40", "conjunto",
              "determinista", "razón");
  // --lote itself: an NFA against its minimal deterministic automaton
  // (sixteen states, which the table form reads), loaded as a table, over
  // the same lines, half of them accepted.
  {
    std::mt19937 random(11);
    std::string lines;
    for (int i = 0; i < 200000; ++i) {
      for (int k = 0; k < 40; ++k) {
        lines += random() % 2 ? 'a' : 'b';
      }
      lines += '\n';
    }
    std::ofstream(folder / "lineas.txt") << lines;
    std::ofstream(folder / "afn.jff") << zorvelan::WriteJflap(NthFromTheEnd(4));
    const std::string binary(kBinary);
    Seconds(binary + " --automata " + Quoted(folder / "afn.jff") +
            " --afn --minimo > " + Quoted(folder / "afd.txt"));
    const auto nfa_batch =
        Best(binary + " --automata " + Quoted(folder / "afn.jff") +
             " --afn --lote --hilos 1 " + Quoted(folder / "lineas.txt") +
             " > /dev/null");
    const auto dfa_batch = Best(
        binary + " --automata " + Quoted(folder / "afd.txt") +
        " --lote --hilos 1 " + Quoted(folder / "lineas.txt") + " > /dev/null");
    if (nfa_batch && dfa_batch) {
      std::printf(
          "--lote, 200000 líneas de 40, un hilo: AFN %.3fs, su AFD "
          "mínimo %.3fs, razón %.2f\n\n",
          *nfa_batch, *dfa_batch, *nfa_batch / *dfa_batch);
    }
  }
  PerLine(NthFromTheEnd(10), "n-ésima desde el final 10");
  PerLine(RandomNfa(1), "aleatorio de 20, 1");
  PerLine(RandomNfa(2), "aleatorio de 20, 2");
  return 0;
}
