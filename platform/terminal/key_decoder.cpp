#include "platform/terminal/key_decoder.hpp"

#include <algorithm>
#include <optional>

#include "platform/cp437.hpp"
#include "platform/pc_keys.hpp"
#include "platform/terminal/key_sequences.hpp"
#include "platform/utf8.hpp"

namespace zorvelan {
namespace {

// The byte that starts every escape sequence (and that Esc sends alone).
constexpr char kSequenceStart = '\x1b';
constexpr std::string_view kEscape = "\x1b";
constexpr std::string_view kAltEscape = "\x1b\x1b";
// Alt-Shift-O, or the start of an SS3 sequence when more follows.
constexpr std::string_view kAltShiftO = "\x1bO";
constexpr std::uint8_t kDeleteByte = 127;
constexpr std::uint8_t kLineFeedByte = 10;
// Longer than any key or mouse report: a CSI that runs on past this without
// its final byte is noise and is dropped.
constexpr std::size_t kLongestSequence = 32;

// The bytes a sequence is made of before its final byte.
constexpr bool IsParameterByte(char c) { return c >= 0x30 && c <= 0x3F; }
constexpr bool IsIntermediateByte(char c) { return c >= 0x20 && c <= 0x2F; }
// SS3's parameters: digits and ";" (some terminals put a modifier there).
constexpr bool IsSs3ParameterByte(char c) { return c >= '0' && c <= ';'; }
constexpr std::size_t kX10MouseLength = 6;  // ESC [ M button column row
constexpr int kX10Offset = 32;

// xterm's modifier parameter: 1 + (1 shift, 2 alt, 4 ctrl).
constexpr int kShiftBit = 1;
constexpr int kAltBit = 2;
constexpr int kCtrlBit = 4;

// Mouse report button codes (xterm's encoding).
constexpr int kButtonBits = 3;
constexpr int kLeftButton = 0;
constexpr int kRightButton = 2;
constexpr int kNoButton = 3;  // X10: a release, of whichever button
constexpr int kMotionFlag = 32;
constexpr int kWheelFlag = 64;
constexpr std::uint16_t kLeftHeld = 1;
constexpr std::uint16_t kRightHeld = 2;

void Extended(std::uint8_t scan_code, DecodedInput& out) {
  out.keys.push_back(pc_key::kExtended);
  out.keys.push_back(scan_code);
}

// `alt`: the sequence came after an ESC of its own, which is how some
// terminals (rxvt, xterm without modifyCursorKeys) send Alt with the key.
void Modified(const ScanCodes& key, int modifier, bool alt, DecodedInput& out) {
  const int bits = (std::max(modifier, 1) - 1) | (alt ? kAltBit : 0);
  if (bits & kCtrlBit) {
    Extended(key.ctrl, out);
  } else if (bits & kAltBit) {
    Extended(key.alt, out);
  } else if (bits & kShiftBit) {
    Extended(key.shift, out);
  } else {
    Extended(key.plain, out);
  }
}

// Splits "1;5" into numbers; an empty field is nullopt (its default).
std::vector<std::optional<int>> Numbers(std::string_view parameters) {
  std::vector<std::optional<int>> numbers(1);
  for (const char c : parameters) {
    if (c == ';') {
      numbers.emplace_back();
    } else if (c >= '0' && c <= '9') {
      numbers.back() =
          std::min(numbers.back().value_or(0) * 10 + (c - '0'), 99999);
    } else {
      return {};  // a private marker or sub-parameters: no key of ours
    }
  }
  return numbers;
}

template <std::size_t N>
const FinalByteKey* FindFinal(const std::array<FinalByteKey, N>& table,
                              char final_byte) {
  const auto it = std::find_if(table.begin(), table.end(),
                               [final_byte](const FinalByteKey& entry) {
                                 return entry.final_byte == final_byte;
                               });
  return it == table.end() ? nullptr : &*it;
}

// The modifier of "1;m", or 1 when there is none.
int ModifierOf(const std::vector<std::optional<int>>& numbers) {
  return numbers.size() > 1 ? numbers[1].value_or(1) : 1;
}

void Character(char32_t code_point, DecodedInput& out) {
  // A character that code page 437 cannot hold is not a key the PC could
  // have given: it is dropped.
  if (const auto code = Cp437FromCodePoint(code_point)) {
    out.keys.push_back(*code);
  }
}

}  // namespace

DecodedInput KeyDecoder::Feed(std::string_view bytes) {
  DecodedInput out;
  pending_.append(bytes);
  std::size_t done = SkipOverrun(pending_);
  while (done < pending_.size()) {
    const std::size_t used =
        DecodeOne(std::string_view(pending_).substr(done), out);
    if (used == 0) {
      break;
    }
    done += used;
  }
  pending_.erase(0, done);
  return out;
}

DecodedInput KeyDecoder::Quiet(std::chrono::milliseconds idle) {
  DecodedInput out;
  if (idle < kEscapeTimeout) {
    return out;
  }
  overrun_ = Overrun::kNone;  // what comes next is typed anew
  if (pending_.empty()) {
    return out;
  }
  std::string_view waiting = pending_;
  // A doubled ESC is Alt with whatever the second one starts.
  const bool alt = waiting.starts_with(kAltEscape);
  if (alt) {
    waiting.remove_prefix(1);
  }
  if (waiting == kEscape) {
    if (!alt) {
      out.keys.push_back(pc_key::kEsc);
    }
    // Alt-Esc gives the PC no key.
  } else if (waiting == kAltShiftO) {
    Extended(kAltLetterScanCodes['o' - 'a'], out);
  }
  // Anything else is Alt-[ (no key on the PC), or a sequence or a character
  // cut short: dropped.
  pending_.clear();
  return out;
}

std::size_t KeyDecoder::SkipOverrun(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size() && overrun_ != Overrun::kNone) {
    const char c = bytes[i];
    if (overrun_ == Overrun::kCsiParameters && IsParameterByte(c)) {
      ++i;
    } else if (overrun_ != Overrun::kSs3 && IsIntermediateByte(c)) {
      overrun_ = Overrun::kCsiIntermediates;
      ++i;
    } else if (overrun_ == Overrun::kSs3 && IsSs3ParameterByte(c)) {
      ++i;
    } else {
      overrun_ = Overrun::kNone;  // this byte is decoded on its own
    }
  }
  return i;
}

std::optional<std::size_t> KeyDecoder::TooLong(std::size_t size,
                                               std::size_t end,
                                               Overrun running_on) {
  if (end == size) {
    if (size <= kLongestSequence) {
      return 0;
    }
    overrun_ = running_on;
    return size;
  }
  if (end > kLongestSequence) {
    return end;
  }
  return std::nullopt;
}

std::size_t KeyDecoder::DecodeOne(std::string_view bytes, DecodedInput& out) {
  const auto byte = static_cast<std::uint8_t>(bytes[0]);
  if (bytes[0] == kSequenceStart) {
    return DecodeEscape(bytes, out);
  }
  if (byte >= 0x80) {
    if (encoding_ == InputEncoding::kUtf8) {
      return DecodeCharacter(bytes, out);
    }
    if (byte >= 0xA0) {  // 0x80..0x9F are C1 controls, not characters
      Character(byte, out);
    }
    return 1;
  }
  switch (byte) {
    case 0:  // Ctrl-Space and Ctrl-@ send NUL; the PC gives 0, 3 for Ctrl-2
      Extended(pc_scan::kCtrlTwo, out);
      break;
    case kDeleteByte:  // Backspace on xterm, VTE and tmux
      out.keys.push_back(pc_key::kBackspace);
      break;
    case kLineFeedByte:  // Enter, where the terminal still maps CR to LF
      out.keys.push_back(pc_key::kEnter);
      break;
    default:
      out.keys.push_back(byte);
      break;
  }
  return 1;
}

std::size_t KeyDecoder::DecodeEscape(std::string_view bytes,
                                     DecodedInput& out) {
  if (bytes.size() < 2) {
    return 0;
  }
  const char next = bytes[1];
  if (next == '[') {
    return DecodeCsi(bytes, false, out);
  }
  if (next == 'O') {
    return DecodeSs3(bytes, false, out);
  }
  if (next == kSequenceStart) {
    return DecodeAltEscape(bytes, out);
  }
  // Anything else that comes with the ESC is Alt with a key: one key or
  // none, never the Esc key (in the input field that would end the
  // program).
  if (static_cast<std::uint8_t>(next) >= 0x80) {
    // Alt with a letter beyond ASCII: no key, its whole character dropped.
    const std::size_t length = DropCharacter(bytes.substr(1));
    return length == 0 ? 0 : 1 + length;
  }
  if (next >= 'a' && next <= 'z') {
    Extended(kAltLetterScanCodes[next - 'a'], out);
  } else if (next >= 'A' && next <= 'Z') {
    Extended(kAltLetterScanCodes[next - 'A'], out);
  } else if (next >= '0' && next <= '9') {
    Extended(kAltDigitScanCodes[next - '0'], out);
  } else if (next == ' ') {
    out.keys.push_back(pc_key::kSpace);
  } else {
    const auto it = std::find_if(
        kAltPunctuationKeys.begin(), kAltPunctuationKeys.end(),
        [next](const AltCharacterKey& key) { return key.character == next; });
    if (it != kAltPunctuationKeys.end()) {
      Extended(it->scan_code, out);
    }
  }
  return 2;
}

std::size_t KeyDecoder::DecodeAltEscape(std::string_view bytes,
                                        DecodedInput& out) {
  if (bytes.size() < 3) {
    return 0;
  }
  const std::string_view sequence = bytes.substr(1);
  std::size_t used = 0;
  if (sequence[1] == '[') {
    used = DecodeCsi(sequence, true, out);
  } else if (sequence[1] == 'O') {
    used = DecodeSs3(sequence, true, out);
  } else {
    return 2;  // Alt-Esc: no key on the PC; what follows is its own
  }
  return used == 0 ? 0 : 1 + used;
}

std::size_t KeyDecoder::DropCharacter(std::string_view bytes) const {
  if (encoding_ == InputEncoding::kLatin1) {
    return 1;
  }
  const Utf8Step step = DecodeUtf8(bytes);
  return step.result == Utf8Result::kIncomplete ? 0 : step.length;
}

std::size_t KeyDecoder::DecodeCsi(std::string_view bytes, bool alt,
                                  DecodedInput& out) {
  if (bytes.size() < 3) {
    return 0;
  }
  if (bytes[2] == '[') {  // the Linux console's F1..F5
    if (bytes.size() < 4) {
      return 0;
    }
    if (const auto* key = FindFinal(kLinuxConsoleFunctionKeys, bytes[3])) {
      Modified(key->key, 1, alt, out);
    }
    return 4;
  }
  if (bytes[2] == 'M') {
    return DecodeX10Mouse(bytes, out);
  }
  std::size_t i = 2;
  while (i < bytes.size() && IsParameterByte(bytes[i])) {
    ++i;
  }
  const std::string_view parameters = bytes.substr(2, i - 2);
  const std::size_t intermediates_start = i;
  while (i < bytes.size() && IsIntermediateByte(bytes[i])) {
    ++i;
  }
  if (const auto taken =
          TooLong(bytes.size(), i,
                  i == intermediates_start ? Overrun::kCsiParameters
                                           : Overrun::kCsiIntermediates)) {
    return *taken;
  }
  const char final_byte = bytes[i];
  if (final_byte < 0x40 || final_byte > 0x7E) {
    // Broken off by a byte that cannot be in a sequence: drop what came
    // and decode that byte on its own.
    return i;
  }
  const bool has_intermediates = i != intermediates_start;
  if (!parameters.empty() && parameters[0] == '<') {
    if (!has_intermediates && (final_byte == 'M' || final_byte == 'm')) {
      DecodeSgrMouse(parameters.substr(1), final_byte == 'm', out);
    }
    return i + 1;
  }
  const auto numbers = Numbers(parameters);
  if (has_intermediates || numbers.empty()) {
    return i + 1;  // not a key
  }
  if (final_byte == '~') {
    const int number = numbers[0].value_or(0);
    const auto it = std::find_if(
        kTildeKeys.begin(), kTildeKeys.end(),
        [number](const TildeKey& key) { return key.number == number; });
    if (it != kTildeKeys.end()) {
      Modified(it->key, ModifierOf(numbers), alt, out);
    }
  } else if (const auto* key = FindFinal(kCsiFinalKeys, final_byte)) {
    Modified(key->key, ModifierOf(numbers), alt, out);
  }
  return i + 1;
}

std::size_t KeyDecoder::DecodeSs3(std::string_view bytes, bool alt,
                                  DecodedInput& out) {
  std::size_t i = 2;
  // Some terminals put the modifier here too: ESC O 5 D.
  while (i < bytes.size() && IsSs3ParameterByte(bytes[i])) {
    ++i;
  }
  if (const auto taken = TooLong(bytes.size(), i, Overrun::kSs3)) {
    return *taken;
  }
  if (const char final_byte = bytes[i];
      final_byte < 0x40 || final_byte > 0x7E) {
    // Broken off by a byte that cannot end a sequence (the ESC of the next
    // key, a control code): that byte is decoded on its own. With nothing
    // between, the ESC O was Alt-Shift-O.
    if (i == 2) {
      Extended(kAltLetterScanCodes['o' - 'a'], out);
    }
    return i;
  }
  if (const auto* key = FindFinal(kSs3FinalKeys, bytes[i])) {
    const auto numbers = Numbers(bytes.substr(2, i - 2));
    const int modifier = numbers.empty() ? 1 : numbers.back().value_or(1);
    Modified(key->key, modifier, alt, out);
  }
  return i + 1;
}

std::size_t KeyDecoder::DecodeX10Mouse(std::string_view bytes,
                                       DecodedInput& out) {
  if (bytes.size() < kX10MouseLength) {
    return 0;
  }
  const auto value = [&](std::size_t i) {
    return static_cast<std::uint8_t>(bytes[i]) - kX10Offset;
  };
  const int code = value(3);
  Mouse(code, value(4), value(5), (code & kButtonBits) == kNoButton, out);
  return kX10MouseLength;
}

void KeyDecoder::DecodeSgrMouse(std::string_view parameters, bool released,
                                DecodedInput& out) {
  const auto numbers = Numbers(parameters);
  if (numbers.size() != 3 || !numbers[0] || !numbers[1] || !numbers[2]) {
    return;
  }
  Mouse(*numbers[0], *numbers[1], *numbers[2], released, out);
}

void KeyDecoder::Mouse(int code, int column, int row, bool released,
                       DecodedInput& out) {
  // Terminals number cells from 1, and X10 bytes start at 32: anything
  // else is no report (the fuzzer found a column of -9 taken as one).
  if (code < 0 || column < 1 || row < 1) {
    return;
  }
  const int button = code & kButtonBits;
  const std::uint16_t bit = button == kLeftButton    ? kLeftHeld
                            : button == kRightButton ? kRightHeld
                                                     : 0;
  if (code & kWheelFlag) {
    // The wheel moves nothing the driver reports but the pointer.
  } else if (code & kMotionFlag) {
    held_buttons_ |= bit;  // dragging: the button named is down
  } else if (button == kNoButton && released) {
    held_buttons_ = 0;  // an X10 release does not say which button
  } else if (released) {
    held_buttons_ &= static_cast<std::uint16_t>(~bit);
  } else {
    held_buttons_ |= bit;
  }
  out.mouse.push_back(MouseReport{held_buttons_, column, row});
}

std::size_t KeyDecoder::DecodeCharacter(std::string_view bytes,
                                        DecodedInput& out) {
  const Utf8Step step = DecodeUtf8(bytes);
  if (step.result == Utf8Result::kIncomplete) {
    return 0;
  }
  // Ill-formed bytes are dropped a maximal subpart at a time: the byte that
  // broke the sequence off is decoded afresh.
  if (step.result == Utf8Result::kCharacter) {
    Character(step.code_point, out);
  }
  return step.length;
}

}  // namespace zorvelan
