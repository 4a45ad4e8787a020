// The automaton as a DOT graph, each edge probed with one step of the
// automaton over the given table.
#include "app/automaton_graph.hpp"

#include <string_view>

#include "app/automaton_names.hpp"

namespace zorvelan {
namespace {

// Node names are the program's identifiers, which DOT takes unquoted; the
// labels carry the Spanish names.
constexpr std::string_view kStartPoint = "comienzo";
// Each of these names is used both where the node is declared and as the target of edges, so both
// places must take it from the constant. A name equal to a state's identifier would merge the two
// nodes into one.
constexpr std::string_view kAcceptNode = "FinAcepta";
constexpr std::string_view kRejectNode = "FinRechaza";
constexpr std::string_view kInternalErrorNode = "FinError";

// Names the node an edge points to when its step ends the run. AutomatonGraphText handles kNone
// itself, by pointing at the next state, so kNone is here only to complete the switch.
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

}  // namespace

// The edges are gathered in a string of their own because the one pass over the table both writes
// them and finds out which end nodes are needed, and those are declared ahead of the edges.
std::string AutomatonGraphText(const TransitionTableType& table) {
  std::string out =
      "// El autómata de ZORVELAN, generado de su tabla de transiciones.\n"
      "// Para verlo: zorvelan --grafo | dot -Tsvg > automata.svg\n"
      "digraph automata {\n"
      "  graph [rankdir=LR, labelloc=t, fontname=\"Helvetica\",\n"
      "         label=\"Autómata de Estados Finitos: enteros de -32767 a "
      "32767\"];\n"
      "  node [fontname=\"Helvetica\"];\n"
      "  edge [fontname=\"Helvetica\", fontsize=10];\n"
      "\n"
      "  // Estados; el doble círculo marca los de aceptación.\n";
  out += "  " + std::string(kStartPoint) + " [shape=point, label=\"\"];\n";
  for (const AutomatonState state : kAllStates) {
    out += "  " + std::string(StateIdentifier(state)) + " [label=\"" +
           std::string(StateName(state)) + "\", shape=" +
           (IsAccepting(table, state) ? "doublecircle" : "circle") + "];\n";
  }

  bool accepts = false;
  bool rejects = false;
  bool internal_errors = false;
  std::string edges;
  for (const AutomatonState state : kAllStates) {
    for (const CharClass char_class : kAllClasses) {
      // One edge per pair, even when two classes lead to the same state: they stay parallel edges,
      // each labelled with its own action.
      const Transition transition = ProbeTransition(table, state, char_class);
      const std::string target =
          transition.end == StepEnd::kNone
              ? std::string(StateIdentifier(transition.next_state))
              : std::string(EndNode(transition.end));
      accepts = accepts || transition.end == StepEnd::kAccept;
      rejects = rejects || transition.end == StepEnd::kReject;
      internal_errors =
          internal_errors || transition.end == StepEnd::kInternalError;
      edges += "  " + std::string(StateIdentifier(state)) + " -> " + target +
               " [label=\"" + std::string(ClassName(char_class)) + " / " +
               ActionName(transition.action) + "\"];\n";
    }
  }

  out += "\n  // Cómo termina una ejecución.\n";
  // An end node is declared only when some edge reaches it; without one it would float unconnected
  // in the drawing. The doubled backslash leaves a backslash and an n in the text, which DOT turns
  // into a line break.
  if (accepts) {
    out += "  " + std::string(kAcceptNode) +
           " [label=\"ACEPTA\\nEL VALOR ES: ...\", shape=box, style=bold];\n";
  }
  if (rejects) {
    out += "  " + std::string(kRejectNode) +
           " [label=\"RECHAZA\\nerror 106\\n(201: valor mayor que 32767)\", "
           "shape=box];\n";
  }
  if (internal_errors) {
    out += "  " + std::string(kInternalErrorNode) +
           " [label=\"ERROR DEL SISTEMA\\n(acción desconocida)\", "
           "shape=box, style=dashed];\n";
  }

  out += "\n  // Una arista por estado y clase de carácter: clase / acción.\n";
  out += "  " + std::string(kStartPoint) + " -> " +
         std::string(StateIdentifier(AutomatonState::StateStart)) + ";\n";
  out += edges;
  out += "}\n";
  return out;
}

}  // namespace zorvelan
