/*
 * Carries calls from C++ into the page's script and brings its answers back as C++ values. Each
 * wrapper in the page namespace flattens its arguments into numbers and pointer-and-length pairs
 * for a JavaScript stub, which decodes text before passing it on. Stubs declared with EM_ASYNC_JS
 * suspend the C++ call until the page's promise settles, while the others return at once. Files
 * arrive in two steps: a take or a fetch makes the page hold one, then its fields are copied out
 * by number. The constants and enums in the unnamed namespace are the C++ half of that numbering
 * and must change together with the script.
 */
#include "platform/browser/page_calls.hpp"

#include <emscripten.h>

#include <array>
#include <cstddef>

// The page's side of each call is in web/page.js, as Module.zv.
// clang-format off
EM_JS(int, zv_take_key, (char* key, int key_size, char* code, int code_size), {
  return Module.zv.takeKey(key, key_size, code, code_size);
});
// Writes doubles straight into the caller's array, so the array needs room for kFields of them.
EM_JS(void, zv_pointer, (double* out), {
  Module.zv.pointer(out);
});
EM_ASYNC_JS(void, zv_wait_input, (double ms), {
  await Module.zv.waitInput(ms);
});
EM_ASYNC_JS(void, zv_sleep, (double ms), {
  await Module.zvClock.sleep(ms);
});
// The length goes along because a string_view need not end in a NUL. UTF8ToString makes a
// JavaScript string before the page sees it, so the C++ text has to live only for the call.
EM_JS(void, zv_paint_row, (int row, const char* html, int size), {
  Module.zv.paintRow(row, UTF8ToString(html, size));
});
EM_JS(void, zv_cursor, (int column, int row, int look), {
  Module.zv.cursor(column, row, look);
});
EM_JS(void, zv_tone, (int hertz), {
  Module.zv.tone(hertz);
});
// A double holds any 32-bit count exactly. As an int, a wait of 3,000,000,000 microseconds would
// arrive negative.
EM_JS(void, zv_waiting, (double microseconds), {
  Module.zv.waiting(microseconds);
});
EM_JS(void, zv_bell, (), {
  Module.zv.bell();
});
EM_JS(void, zv_say, (const char* moment, int moment_size, const char* text, int text_size), {
  Module.zv.say(UTF8ToString(moment, moment_size), UTF8ToString(text, text_size));
});
EM_JS(void, zv_ended, (int exit_code, int restart, const char* line, int size), {
  Module.zv.ended(exit_code, restart !== 0, UTF8ToString(line, size));
});
EM_JS(void, zv_refused, (int exit_code, const char* line, int size), {
  Module.zv.refused(exit_code, UTF8ToString(line, size));
});
EM_JS(int, zv_take_file, (), {
  return Module.zv.takeFile();
});
EM_ASYNC_JS(int, zv_fetch_automaton, (const char* name, int size), {
  return await Module.zv.fetchAutomaton(UTF8ToString(name, size));
});
EM_JS(int, zv_handed_size, (int field), {
  return Module.zv.handedSize(field);
});
EM_JS(void, zv_handed_copy, (int field, char* out), {
  Module.zv.handedCopy(field, out);
});
EM_JS(void, zv_automaton_loaded, (const char* name, int size), {
  Module.zv.automatonLoaded(UTF8ToString(name, size));
});
EM_JS(void, zv_automaton_refused, (const char* line, int size), {
  Module.zv.automatonRefused(UTF8ToString(line, size));
});
// Copies the name into the caller's buffer with a closing NUL, which the returned length leaves
// out. The length is in UTF-8 bytes, not JavaScript characters: "ñ" counts as 2.
EM_ASYNC_JS(int, zv_student_name, (char* out, int size), {
  const name = await Module.zv.studentName();
  stringToUTF8(name, out, size);
  return Math.min(lengthBytesUTF8(name), size - 1);
});
EM_JS(void, zv_offer_report, (const char* csv, int size), {
  Module.zv.offerReport(UTF8ToString(csv, size));
});
EM_JS(void, zv_graph, (const char* dot, int size), {
  Module.zv.graph(UTF8ToString(dot, size));
});
EM_JS(void, zv_graph_lit, (const char* node, int node_size, const char* edge, int edge_size), {
  Module.zv.graphLit(UTF8ToString(node, node_size), UTF8ToString(edge, edge_size));
});
EM_JS(void, zv_automaton_table, (const char* text, int size), {
  Module.zv.automatonTable(UTF8ToString(text, size));
});
EM_JS(void, zv_table_checked, (const char* refusal, int refusal_size, const char* dot, int dot_size), {
  Module.zv.tableChecked(UTF8ToString(refusal, refusal_size), UTF8ToString(dot, dot_size));
});
EM_JS(void, zv_table_jflap, (const char* refusal, int refusal_size, const char* jflap, int jflap_size), {
  Module.zv.tableJflap(UTF8ToString(refusal, refusal_size), UTF8ToString(jflap, jflap_size));
});
EM_JS(void, zv_exercise_asked, (const char* name, int size), {
  Module.zv.exercise().asked(UTF8ToString(name, size));
});
// A negative line_size becomes null, which keeps "no counterexample" apart from the empty word,
// whose size is 0.
EM_JS(void, zv_exercise_answered, (const char* text, int text_size, int equivalent, const char* line, int line_size), {
  Module.zv.exercise().answered(UTF8ToString(text, text_size), equivalent !== 0,
                                line_size < 0 ? null : UTF8ToString(line, line_size));
});
// clang-format on

namespace zorvelan::page {
namespace {

// Modifier bits of zv_take_key's answer; 0 means no key.
constexpr int kTaken = 1;
// The modifiers are separate bits added to kTaken: Ctrl and Shift held with a key give 1 + 2 + 8 =
// 11.
constexpr int kCtrl = 2;
constexpr int kAlt = 4;
constexpr int kShift = 8;
constexpr int kMeta = 16;
constexpr int kNameBytes = 64;  // the longest key name is far shorter
// A student's name, in UTF-8 bytes: the page cuts a longer one.
constexpr int kStudentBytes = 256;

// Positions in the array zv_pointer fills. kFields stays last, since it counts the others and
// sizes that array.
enum PointerField { kX, kY, kWidth, kHeight, kButtons, kFields };

// zv_fetch_automaton's answers; any other is kNotThere.
constexpr int kFetchHanded = 1;
constexpr int kFetchRefused = 2;

// The fields of the file the page has handed over, by number.
enum FileField { kName, kBytes, kForm };

// Asks the size first, so that the string already has the room the page writes into. Neither call
// sleeps, so the page's event loop cannot run between them. The length is explicit, and a file's
// bytes may therefore include NULs.
std::string HandedField(FileField field) {
  std::string bytes(static_cast<std::size_t>(zv_handed_size(field)), '\0');
  zv_handed_copy(field, bytes.data());
  return bytes;
}

// Call it only after the page has reported a file handed over. The braces fix the order of the
// copies: name, bytes, form.
PageFile HandedFile() {
  return PageFile{HandedField(kName), HandedField(kBytes), HandedField(kForm)};
}

}  // namespace

std::optional<PageFile> TakeFile() {
  if (zv_take_file() == 0) {
    return std::nullopt;
  }
  return HandedFile();
}

// The answer code picks which alternative of the variant comes back. Only kFetchHanded leads to
// reading the fields, and an unknown code counts as a file that is not there.
FetchedAutomaton FetchAutomaton(std::string_view name) {
  switch (zv_fetch_automaton(name.data(), static_cast<int>(name.size()))) {
    case kFetchHanded:
      return HandedFile();
    case kFetchRefused:
      return FetchFailure::kRefusedByBrowser;
    default:
      return FetchFailure::kNotThere;
  }
}

void AutomatonLoaded(std::string_view file_name) {
  zv_automaton_loaded(file_name.data(), static_cast<int>(file_name.size()));
}

void AutomatonRefused(std::string_view line) {
  zv_automaton_refused(line.data(), static_cast<int>(line.size()));
}

// The page fills both buffers, and each string is then built up to its first NUL. QueuedKey owns
// these copies, so they outlive the local arrays. Without the kTaken bit the buffers are ignored,
// even if other bits are set.
std::optional<QueuedKey> TakeKey() {
  std::array<char, kNameBytes> key{};
  std::array<char, kNameBytes> code{};
  const int bits =
      zv_take_key(key.data(), key.size(), code.data(), code.size());
  if ((bits & kTaken) == 0) {
    return std::nullopt;
  }
  return QueuedKey{key.data(),           code.data(),
                   (bits & kCtrl) != 0,  (bits & kAlt) != 0,
                   (bits & kShift) != 0, (bits & kMeta) != 0};
}

// The buttons travel as a double like the coordinates and are narrowed here, so the page must give
// a value within 0..65535.
PointerOnScreen Pointer() {
  std::array<double, kFields> fields{};
  zv_pointer(fields.data());
  return PointerOnScreen{fields[kX], fields[kY], fields[kWidth],
                         fields[kHeight],
                         static_cast<std::uint16_t>(fields[kButtons])};
}

void WaitForInput(double milliseconds) { zv_wait_input(milliseconds); }

void Sleep(std::uint32_t milliseconds) { zv_sleep(milliseconds); }

// The length comes from the page's answer, not from a search for the NUL. The local buffer stays
// valid while the call is suspended, because ASYNCIFY keeps the C++ stack until it resumes.
std::string StudentName() {
  std::array<char, kStudentBytes> name{};
  const int size = zv_student_name(name.data(), kStudentBytes);
  return std::string(name.data(), static_cast<std::size_t>(size));
}

void OfferReport(std::string_view csv) {
  zv_offer_report(csv.data(), static_cast<int>(csv.size()));
}

void PaintRow(int row, std::string_view html) {
  zv_paint_row(row, html.data(), static_cast<int>(html.size()));
}

// The look crosses as its enumerator's number, so reordering CursorLook changes what the page
// receives.
void ShowCursor(int column, int row, CursorLook look) {
  zv_cursor(column, row, static_cast<int>(look));
}

void Tone(std::uint16_t hertz) { zv_tone(hertz); }

void Waiting(std::uint32_t microseconds) { zv_waiting(microseconds); }

void Bell() { zv_bell(); }

void Say(std::string_view moment, std::string_view text) {
  zv_say(moment.data(), static_cast<int>(moment.size()), text.data(),
         static_cast<int>(text.size()));
}

void Ended(int exit_code, bool restart_requested,
           std::string_view elapsed_line) {
  zv_ended(exit_code, restart_requested ? 1 : 0, elapsed_line.data(),
           static_cast<int>(elapsed_line.size()));
}

void Graph(std::string_view dot) {
  zv_graph(dot.data(), static_cast<int>(dot.size()));
}

void LightGraph(std::string_view node, std::string_view edge) {
  zv_graph_lit(node.data(), static_cast<int>(node.size()), edge.data(),
               static_cast<int>(edge.size()));
}

void AutomatonTable(std::string_view utf8) {
  zv_automaton_table(utf8.data(), static_cast<int>(utf8.size()));
}

void TableChecked(std::string_view refusal, std::string_view dot) {
  zv_table_checked(refusal.data(), static_cast<int>(refusal.size()), dot.data(),
                   static_cast<int>(dot.size()));
}

void TableJflap(std::string_view refusal, std::string_view jflap) {
  zv_table_jflap(refusal.data(), static_cast<int>(refusal.size()), jflap.data(),
                 static_cast<int>(jflap.size()));
}

void ExerciseAsked(std::string_view exercise) {
  zv_exercise_asked(exercise.data(), static_cast<int>(exercise.size()));
}

// Three cases reach the page: no counterexample sends size -1 and arrives as null, the empty word
// sends 0 and arrives as an empty string, and "ab" sends 2. Testing the text for emptiness instead
// would lose the empty word.
void ExerciseAnswered(std::string_view answer, bool equivalent,
                      std::optional<std::string_view> counterexample) {
  zv_exercise_answered(
      answer.data(), static_cast<int>(answer.size()), equivalent ? 1 : 0,
      counterexample ? counterexample->data() : "",
      counterexample ? static_cast<int>(counterexample->size()) : -1);
}

void Refused(int exit_code, std::string_view line) {
  zv_refused(exit_code, line.data(), static_cast<int>(line.size()));
}

}  // namespace zorvelan::page
