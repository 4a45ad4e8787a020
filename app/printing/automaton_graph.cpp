// SPDX-License-Identifier: GPL-3.0-or-later
// The automaton as a DOT graph, each edge read from the definition's
// entries, and a line's path over it from the one step loop.
#include "app/printing/automaton_graph.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "app/printing/automaton_names.hpp"
#include "app/printing/plain_verdict.hpp"
#include "automaton/automaton_core_step.hpp"
#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

// Node names are the program's identifiers, which DOT takes unquoted; the
// labels carry the Spanish names.
constexpr std::string_view kStartPoint = "comienzo";
constexpr std::string_view kAcceptNode = "FinAcepta";
constexpr std::string_view kRejectNode = "FinRechaza";
constexpr std::string_view kInternalErrorNode = "FinError";
// How the line's path is drawn, edges and end node alike.
constexpr std::string_view kPathAttributes =
    ", color=red, fontcolor=red, penwidth=2.5";

std::string_view EndNode(StepEnd end) {
  switch (end) {
    case StepEnd::kAccept:
      return kAcceptNode;
    case StepEnd::kReject:
      return kRejectNode;
    case StepEnd::kInternalError:
    case StepEnd::kNone:
      break;
  }
  return kInternalErrorNode;
}

// A line in a DOT label.
std::string LabelText(std::string_view line) {
  return DotEscaped(Utf8FromCp437(line));
}

// A state's node: the program's identifier for the integer automaton's,
// "q" and its number for a loaded one's, whose names need not be DOT's.
std::string Node(const AutomatonDefinition& definition, StateId state) {
  if (!HasIntegerLayer(definition)) {
    return "q" + std::to_string(ToIndex(state));
  }
  return std::string(StateIdentifier(static_cast<AutomatonState>(state)));
}

bool IsPlain(const AutomatonDefinition& definition) {
  return !HasIntegerLayer(definition);
}

// One arrow of the drawing. Rejections from one state share an arrow; a
// digit that takes the value past 32767 has an arrow of its own. A loaded
// automaton's entries only move, so each of its arrows joins every class
// that leads from one state to the same place.
struct GraphEdge {
  StateId from;
  std::string to;
  std::vector<ClassId> classes;
  std::uint8_t action;
  bool range = false;
  std::vector<int> steps;  // of the line's path, 1-based
};

bool IsDigitAction(std::uint8_t action) {
  return action == static_cast<std::uint8_t>(AutomatonAction::ActDigit);
}

// The edges of `table`, a state at a time in table order.
std::vector<GraphEdge> Edges(const AutomatonDefinition& definition) {
  // Only a state that a digit leads to can hold a value that one more digit
  // takes past 32767.
  std::vector<bool> holds_value(definition.states.size(), false);
  for (const StateId state : StatesOf(definition)) {
    for (const ClassId char_class : ClassesOf(definition)) {
      const Transition transition =
          EntryTransition(definition, state, char_class);
      if (IsDigitAction(transition.action) &&
          transition.end == StepEnd::kNone) {
        holds_value[ToIndex(transition.next_state)] = true;
      }
    }
  }
  std::vector<GraphEdge> edges;
  for (const StateId state : StatesOf(definition)) {
    std::optional<std::size_t> rejection;  // this state's rejecting edge
    std::vector<GraphEdge> range_edges;
    const std::size_t state_first_edge = edges.size();
    for (const ClassId char_class : ClassesOf(definition)) {
      const Transition transition =
          EntryTransition(definition, state, char_class);
      const std::string target = transition.end == StepEnd::kNone
                                     ? Node(definition, transition.next_state)
                                     : std::string(EndNode(transition.end));
      if (IsPlain(definition)) {
        const auto same_target = std::find_if(
            edges.begin() + static_cast<std::ptrdiff_t>(state_first_edge),
            edges.end(), [&](const GraphEdge& e) { return e.to == target; });
        if (same_target != edges.end()) {
          same_target->classes.push_back(char_class);
          continue;
        }
      }
      if (transition.end == StepEnd::kReject && rejection &&
          edges[*rejection].action == transition.action) {
        edges[*rejection].classes.push_back(char_class);
        continue;
      }
      if (transition.end == StepEnd::kReject) {
        rejection = edges.size();
      }
      edges.push_back(
          {state, target, {char_class}, transition.action, false, {}});
      if (IsDigitAction(transition.action) &&
          transition.end == StepEnd::kNone && holds_value[ToIndex(state)]) {
        range_edges.push_back({state,
                               std::string(kRejectNode),
                               {char_class},
                               transition.action,
                               true,
                               {}});
      }
    }
    edges.insert(edges.end(), range_edges.begin(), range_edges.end());
  }
  return edges;
}

std::string StepsText(const std::vector<int>& steps) {
  std::string text = steps.size() == 1 ? "paso " : "pasos ";
  for (std::size_t i = 0; i < steps.size(); ++i) {
    text += (i == 0 ? "" : ", ") + std::to_string(steps[i]);
  }
  return text;
}

// Whether the graph carries the page's ids on its nodes and edges.
enum class Ids { kNone, kPage };

constexpr std::string_view kNodeIdPrefix = "n";
constexpr std::string_view kEdgeIdPrefix = "e";
// The arrow to the start state; the table's edges count from 1.
constexpr std::size_t kStartEdge = 0;

std::string EdgeId(std::size_t number) {
  return std::string(kEdgeIdPrefix) + std::to_string(number);
}

std::string NodeId(std::string_view node) {
  return std::string(kNodeIdPrefix) + std::string(node);
}

// The attribute that names a node or an edge for the page, if it is asked.
std::string IdAttribute(Ids ids, std::string_view id) {
  return ids == Ids::kPage ? ", id=\"" + std::string(id) + "\"" : "";
}

std::string EdgeLine(const AutomatonDefinition& definition,
                     const GraphEdge& edge, std::string_view id_attribute) {
  std::string label;
  for (const ClassId char_class : edge.classes) {
    label += (label.empty() ? "" : ", ") +
             DotEscaped(ClassName(definition, char_class));
  }
  if (!IsPlain(definition)) {
    label += " / " + ActionName(edge.action);
  }
  std::string attributes;
  if (edge.range) {
    label += "\\nvalor absoluto mayor que 32767: error 201";
    attributes += ", style=dashed";
  }
  if (!edge.steps.empty()) {
    label += "\\n" + StepsText(edge.steps);
    attributes += kPathAttributes;
  }
  return "  " + Node(definition, edge.from) + " -> " + edge.to + " [label=\"" +
         label + "\"" + attributes + std::string(id_attribute) + "];\n";
}

// How a line's run ended, for the graph.
struct PathEnd {
  std::string_view node;
  std::string label;
};

std::string Graph(const AutomatonDefinition& definition,
                  const std::vector<GraphEdge>& edges, const PathEnd* path_end,
                  const std::string& title, Ids ids = Ids::kNone) {
  const bool plain = IsPlain(definition);
  std::string out =
      std::string(plain ? "// Un autómata cargado con --automata, generado de "
                          "su tabla.\n"
                        : "// El autómata de ZORVELAN, generado de su tabla "
                          "de transiciones.\n") +
      "// Para verlo: zorvelan " + (plain ? "--automata FICHERO " : "") +
      "--grafo | dot -Tsvg > automata.svg\n" + DotGraphOpening(title) +
      "  // Estados; el doble círculo marca los de aceptación.\n";
  out += "  " + std::string(kStartPoint) + " [shape=point, label=\"\"];\n";
  for (const StateId state : StatesOf(definition)) {
    const std::string node = Node(definition, state);
    out += "  " + node + " [label=\"" +
           DotEscaped(StateName(definition, state)) + "\", shape=" +
           (IsAccepting(definition, state) ? "doublecircle" : "circle") +
           IdAttribute(ids, NodeId(node)) + "];\n";
  }

  bool accepts = false;
  bool rejects = false;
  bool internal_errors = false;
  std::string edge_lines;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const GraphEdge& edge = edges[i];
    accepts = accepts || edge.to == kAcceptNode;
    rejects = rejects || edge.to == kRejectNode;
    internal_errors = internal_errors || edge.to == kInternalErrorNode;
    edge_lines += EdgeLine(definition, edge,
                           IdAttribute(ids, EdgeId(kStartEdge + 1 + i)));
  }
  // An end node, drawn as the path's end with its label when the path ends
  // there.
  const auto end_node = [path_end, ids](std::string_view node,
                                        std::string_view label,
                                        std::string_view shape) {
    const bool path_ends_here = path_end != nullptr && path_end->node == node;
    return "  " + std::string(node) + " [label=\"" +
           (path_ends_here ? path_end->label : std::string(label)) + "\", " +
           std::string(shape) +
           std::string(path_ends_here ? kPathAttributes : "") +
           IdAttribute(ids, NodeId(node)) + "];\n";
  };

  out += "\n  // Cómo termina una ejecución.\n";
  if (accepts) {
    out += end_node(kAcceptNode, plain ? "ACEPTA" : "ACEPTA\\nEL VALOR ES: ...",
                    "shape=box, style=bold");
  }
  if (rejects) {
    out += end_node(kRejectNode,
                    plain ? "RECHAZA"
                          : "RECHAZA\\nerror 106\\n(201: valor absoluto "
                            "mayor que 32767)",
                    "shape=box");
  }
  if (internal_errors) {
    out +=
        end_node(kInternalErrorNode, "ERROR DEL SISTEMA\\n(acción desconocida)",
                 "shape=box, style=dashed");
  }

  out += plain ? "\n  // Una arista por estado y destino, con las clases de "
                 "carácter que\n  // llevan a él; la clase fin es el final "
                 "de la línea.\n"
               : "\n  // Una arista por estado y clase de carácter: clase / "
                 "acción; los\n  // rechazos de un estado, juntos; el de "
                 "rango, discontinuo.\n";
  out += "  " + std::string(kStartPoint) + " -> " +
         Node(definition, definition.start_state) +
         (ids == Ids::kPage ? " [id=\"" + EdgeId(kStartEdge) + "\"]" : "") +
         ";\n";
  out += edge_lines;
  out += "}\n";
  return out;
}

// How a loaded automaton's run ended at `step`, the last one, as the run
// described it.
PathEnd PlainPathEnd(const StepDescription& step, int step_number) {
  const std::string at = " en el paso " + std::to_string(step_number);
  if (step.verdict == StepVerdict::kAccepted) {
    return {kAcceptNode, "ACEPTA\\n" + std::string(kPlainAccepted) + at};
  }
  return {kRejectNode, "RECHAZA\\n" + std::string(kPlainRejected) + at +
                           ",\\nposición " + std::to_string(step.index) + ": " +
                           DotEscaped(Utf8FromCp437(step.reason))};
}

constexpr std::string_view kTitle =
    "Autómata de Estados Finitos: enteros de -32767 a 32767";
// A loaded automaton says nothing of what it recognizes but its states.
constexpr std::string_view kPlainTitle = "Autómata de Estados Finitos";

std::string Title(const AutomatonDefinition& definition) {
  return std::string(IsPlain(definition) ? kPlainTitle : kTitle);
}

// The edge of `edges` that `step` took: the first from its state with its
// class, the range's own for a 201.
std::optional<std::size_t> EdgeOf(const std::vector<GraphEdge>& edges,
                                  const StepRecord& step) {
  const bool range = step.error_code == kRangeErrorCode;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const GraphEdge& edge = edges[i];
    const bool has_class = std::find(edge.classes.begin(), edge.classes.end(),
                                     step.char_class) != edge.classes.end();
    if (edge.from == step.state_before && has_class && edge.range == range) {
      return i;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string AutomatonPageGraphText(const AutomatonDefinition& definition) {
  return Graph(definition, Edges(definition), nullptr, Title(definition),
               Ids::kPage);
}

GraphLit GraphLitAtStart(const AutomatonDefinition& definition) {
  return {NodeId(Node(definition, definition.start_state)), EdgeId(kStartEdge)};
}

GraphLit GraphLitAfter(const AutomatonDefinition& definition,
                       const StepRecord& step) {
  const std::vector<GraphEdge> edges = Edges(definition);
  const std::optional<std::size_t> edge = EdgeOf(edges, step);
  GraphLit lit;
  if (edge) {
    lit.edge = EdgeId(kStartEdge + 1 + *edge);
  }
  if (step.internal_error) {
    lit.node = NodeId(kInternalErrorNode);
  } else if (step.done) {
    lit.node = NodeId(step.error_code == 0 ? kAcceptNode : kRejectNode);
  } else {
    lit.node = NodeId(Node(definition, step.state_after));
  }
  return lit;
}

std::string AutomatonGraphText(const AutomatonDefinition& definition) {
  return Graph(definition, Edges(definition), nullptr, Title(definition));
}

std::string AutomatonPathGraphText(const AutomatonDefinition& definition,
                                   std::string_view line) {
  std::vector<GraphEdge> edges = Edges(definition);
  AutomatonRun run = StartRun(line, definition);
  BlankCounters counters;
  int step_number = 0;
  PathEnd path_end{kInternalErrorNode, ""};
  RunSteps(
      run, counters, definition,
      [&](const StepRecord& step, const AutomatonRun& stepped) {
        ++step_number;
        if (const std::optional<std::size_t> edge = EdgeOf(edges, step)) {
          edges[*edge].steps.push_back(step_number);
        }
        if (step.internal_error) {
          path_end = {kInternalErrorNode, "ERROR DEL SISTEMA\\nen el paso " +
                                              std::to_string(step_number)};
        } else if (step.done && IsPlain(definition)) {
          path_end = PlainPathEnd(DescribeStep(definition, step), step_number);
        } else if (step.done && step.error_code == 0) {
          path_end = {kAcceptNode,
                      "ACEPTA\\nEL VALOR ES: " +
                          std::to_string(std::lround(stepped.accumulator))};
        } else if (step.done) {
          path_end = {kRejectNode,
                      "RECHAZA\\nerror " + std::to_string(step.error_code) +
                          " en el paso " + std::to_string(step_number)};
        }
      });
  const std::string title =
      Title(definition) + "\\nCamino de \\\"" + LabelText(line) + "\\\" en " +
      std::to_string(step_number) + (step_number == 1 ? " paso" : " pasos");
  return Graph(definition, edges, &path_end, title);
}

std::string DotGraphOpening(const std::string& title) {
  return "digraph automata {\n"
         "  graph [rankdir=LR, labelloc=t, fontname=\"Helvetica\",\n"
         "         label=\"" +
         title +
         "\"];\n"
         "  node [fontname=\"Helvetica\"];\n"
         "  edge [fontname=\"Helvetica\", fontsize=10];\n"
         "\n";
}

std::string DotEscaped(std::string_view utf8) {
  std::string text;
  for (const char c : utf8) {
    if (c == '"' || c == '\\') {
      text += '\\';
    }
    text += c;
  }
  return text;
}

}  // namespace zorvelan
