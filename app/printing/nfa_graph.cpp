// SPDX-License-Identifier: GPL-3.0-or-later
// An NFA as a DOT graph, and the edges each step of a run on its set of
// states takes.
#include "app/printing/nfa_graph.hpp"

#include <bitset>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "app/printing/automaton_graph.hpp"
#include "app/printing/plain_verdict.hpp"
#include "constructions/definition_conversion.hpp"
#include "constructions/nfa_machine.hpp"
#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

// Draws an NFA as DOT text, bare, with ids for a page or with a run marked on it, and names the
// nodes and edges a page lights at a given step. It all rests on EdgesOf, which merges transitions
// into edges held in an ordered map: Graph numbers the edges by walking that map, and LitOf walks
// a fresh one built from the same NFA to find the same numbers. NfaPathGraphText adds the run's
// steps to the edges before Graph writes them, while the page's functions collect the edges taken
// in a set.
constexpr std::string_view kPathAttributes =
    ", color=red, fontcolor=red, penwidth=2.5";

// An edge: from, to, and λ or not.
using EdgeKey = std::tuple<NfaStateId, NfaStateId, bool>;

// Both maps use the same keys. `bytes` has an entry for each edge, and its order fixes the edge
// numbers; `steps` has entries only for edges a run took, so it stays empty in a graph without a
// line.
struct NfaEdges {
  std::map<EdgeKey, std::bitset<256>> bytes;  // the characters of each
  std::map<EdgeKey, std::vector<std::size_t>> steps;
};

NfaEdges EdgesOf(const Nfa& nfa) {
  NfaEdges edges;
  for (const NfaTransition& transition : nfa.transitions) {
    // Indexing creates the entry even for a λ-transition, whose characters stay empty, so that
    // edge is drawn too. Transitions from 0 to 1 on a, on b and on λ give two edges: the reading
    // one with a and b, then the λ one, as false sorts before true.
    std::bitset<256>& bytes =
        edges.bytes[{transition.from, transition.to, !transition.read}];
    if (transition.read) {
      bytes[*transition.read] = true;
    }
  }
  return edges;
}

// The page's ids: "n" and a state's number for its node, "e" and an
// edge's number for it, the arrow to the start state "e0" and the others
// from 1 in the graph's order.
enum class NfaIds : bool { kNone, kPage };

std::string NodeIdOf(std::size_t state) { return "n" + std::to_string(state); }
std::string EdgeIdOf(std::size_t edge) { return "e" + std::to_string(edge); }

// The text opens with a comma, so it must follow another attribute inside the brackets; the start
// arrow has none and writes its own.
std::string IdAttribute(NfaIds ids, const std::string& id) {
  return ids == NfaIds::kPage ? ", id=\"" + id + "\"" : "";
}

std::string Graph(const Nfa& nfa, const NfaEdges& edges,
                  const std::string& title, const std::string& end,
                  NfaIds ids = NfaIds::kNone) {
  std::string out =
      "// Un autómata no determinista; las aristas λ, discontinuas.\n"
      "// Para verlo: zorvelan --automata FICHERO --afn --grafo | dot -Tsvg "
      "> automata.svg\n" +
      DotGraphOpening(title) +
      "  // Estados; el doble círculo marca los finales.\n"
      "  comienzo [shape=point, label=\"\"];\n";
  // A node is called q and the state's index, and the name goes only in the label, so names need
  // not be unique or valid as DOT identifiers.
  for (std::size_t s = 0; s < nfa.states.size(); ++s) {
    out += "  q" + std::to_string(s) + " [label=\"" +
           DotEscaped(Utf8FromCp437(nfa.states[s].name)) + "\", shape=" +
           (nfa.states[s].accepting ? "doublecircle" : "circle") +
           IdAttribute(ids, NodeIdOf(s)) + "];\n";
  }
  out += end;
  out +=
      "\n  // Una arista por par de estados, con los caracteres que llevan "
      "de uno\n  // a otro.\n";
  out += "  comienzo -> q" + std::to_string(nfa.start) +
         (ids == NfaIds::kPage ? " [id=\"" + EdgeIdOf(0) + "\"]" : "") + ";\n";
  // The number rises for every edge, taken or not, and the first gets 1 because 0 is the start
  // arrow's. LitOf must count the same way, or the page would light the wrong edges.
  std::size_t edge_number = 0;
  for (const auto& [key, bytes] : edges.bytes) {
    ++edge_number;
    const auto& [from, to, lambda] = key;
    std::string label =
        lambda ? "λ" : DotEscaped(Utf8FromCp437(CharacterClassName(bytes)));
    std::string attributes = lambda ? ", style=dashed" : "";
    const auto taken = edges.steps.find(key);
    if (taken != edges.steps.end()) {
      label += taken->second.size() == 1 ? "\\npaso " : "\\npasos ";
      for (std::size_t i = 0; i < taken->second.size(); ++i) {
        label += (i == 0 ? "" : ", ") + std::to_string(taken->second[i]);
      }
      attributes += kPathAttributes;
    }
    out += "  q" + std::to_string(from) + " -> q" + std::to_string(to) +
           " [label=\"" + label + "\"" + attributes +
           IdAttribute(ids, EdgeIdOf(edge_number)) + "];\n";
  }
  return out + "}\n";
}

// The λ-edges a closure of `from` to `closed` follows, marked with `step`
// (0 for the start's closure).
void MarkClosure(const Nfa& nfa, const StateSet& closed, std::size_t step,
                 NfaEdges& edges) {
  for (const NfaTransition& transition : nfa.transitions) {
    // Where the edge leads needs no test: a λ-closed set also holds the target of each λ-edge that
    // leaves it.
    if (!transition.read && closed.Contains(transition.from)) {
      auto& steps = edges.steps[{transition.from, transition.to, true}];
      // A transition listed twice shares the key, so the step is noted once. Looking at the last
      // entry is enough because the steps are marked in rising order, from 0.
      if (steps.empty() || steps.back() != step) {
        steps.push_back(step);
      }
    }
  }
}

// The ids of `states`' nodes and of `taken`'s edges, as GraphLit holds
// them.
GraphLit LitOf(const Nfa& nfa, const StateSet& states,
               const std::set<EdgeKey>& taken, bool start_arrow) {
  GraphLit lit;
  states.ForEach([&lit](std::size_t state) {
    lit.node += (lit.node.empty() ? "" : " ") + NodeIdOf(state);
  });
  if (start_arrow) {
    lit.edge = EdgeIdOf(0);
  }
  std::size_t edge_number = 0;
  for (const auto& [key, bytes] : EdgesOf(nfa).bytes) {
    ++edge_number;
    if (taken.contains(key)) {
      lit.edge += (lit.edge.empty() ? "" : " ") + EdgeIdOf(edge_number);
    }
  }
  return lit;
}

// The λ-edges a closure to `closed` follows.
void ClosureEdges(const Nfa& nfa, const StateSet& closed,
                  std::set<EdgeKey>& taken) {
  for (const NfaTransition& transition : nfa.transitions) {
    if (!transition.read && closed.Contains(transition.from)) {
      taken.insert({transition.from, transition.to, true});
    }
  }
}

}  // namespace

std::string NfaPageGraphText(const Nfa& nfa) {
  return Graph(nfa, EdgesOf(nfa), "Autómata no determinista", "",
               NfaIds::kPage);
}

GraphLit NfaGraphLitAtStart(const NfaRunning& running) {
  std::set<EdgeKey> taken;
  ClosureEdges(running.nfa, running.machine.Start(), taken);
  return LitOf(running.nfa, running.machine.Start(), taken, true);
}

GraphLit NfaGraphLitAfter(const NfaRunning& running, const StepRecord& step) {
  const NfaStepSets sets = NfaStepOf(running, step);
  std::set<EdgeKey> taken;
  // At the end marker no character is read, so no edge is lit, only states.
  if (!sets.end_marker) {
    for (const NfaTransition& transition : running.nfa.transitions) {
      if (transition.read && *transition.read == step.character &&
          sets.before.Contains(transition.from)) {
        taken.insert({transition.from, transition.to, false});
      }
    }
    ClosureEdges(running.nfa, sets.after, taken);
  }
  // Where the set empties, the states it was taken in stay filled.
  return LitOf(running.nfa, sets.after.Empty() ? sets.before : sets.after,
               taken, false);
}

std::string NfaGraphText(const Nfa& nfa) {
  return Graph(nfa, EdgesOf(nfa), "Autómata no determinista", "");
}

std::string NfaPathGraphText(const Nfa& nfa, std::string_view line) {
  NfaEdges edges = EdgesOf(nfa);
  const NfaMachine machine(nfa);
  const NfaRun run = RunNfa(machine, line);
  MarkClosure(nfa, run.start, 0, edges);
  for (const NfaStep& step : run.steps) {
    for (const NfaTransition& transition : nfa.transitions) {
      // Every state of the set moves at once, so one step may put its number on several edges.
      if (transition.read && *transition.read == step.character &&
          step.before.Contains(transition.from)) {
        edges.steps[{transition.from, transition.to, false}].push_back(
            step.index);
      }
    }
    MarkClosure(nfa, step.after, step.index, edges);
  }
  // An empty line has no steps, and its run ends in the start's closure.
  const StateSet& last = run.steps.empty() ? run.start : run.steps.back().after;
  std::string end_label;
  if (run.accepted) {
    end_label = "ACEPTA\\n" + std::string(kPlainAccepted) + " en " +
                DotEscaped(Utf8FromCp437(StateSetName(nfa, last)));
  } else {
    // Positions count from 1: a set emptied on the second character gives 2, and "ab" read whole
    // without ending in a final state gives 3, one past its end.
    const std::size_t index =
        run.emptied_at ? *run.emptied_at : line.size() + 1;
    // The run ends in a set, not in one state, so a default state is passed; only the position is
    // used here.
    const PlainRejection rejection =
        PlainRejectionOf(line, static_cast<std::uint16_t>(index), StateId{});
    end_label = "RECHAZA\\n" + std::string(kPlainRejected) + ", posición " +
                std::to_string(rejection.position) + ":\\n" +
                (run.emptied_at
                     ? std::string("el conjunto de estados queda "
                                   "vacío")
                     : "la línea termina en " +
                           DotEscaped(Utf8FromCp437(StateSetName(nfa, last))) +
                           ", sin estado final");
  }
  const std::string end = "\n  // Cómo termina la ejecución.\n  Fin [label=\"" +
                          end_label + "\", shape=box" +
                          std::string(kPathAttributes) + "];\n";
  // A start closure of more than one state means λ-edges were followed before reading, which the
  // title explains as step 0.
  const std::string title =
      "Autómata no determinista\\nCamino de \\\"" +
      DotEscaped(Utf8FromCp437(line)) + "\\\" en " +
      std::to_string(run.steps.size()) +
      (run.steps.size() == 1 ? " paso" : " pasos") +
      (run.start.Count() > 1 ? " (paso 0: el cierre λ del estado inicial)"
                             : "");
  return Graph(nfa, edges, title, end);
}

}  // namespace zorvelan
