#include "platform/browser/browser_keys.hpp"

#include <optional>

#include "platform/cp437.hpp"
#include "platform/pc_keys.hpp"

namespace zorvelan {
namespace {

struct NamedKey {
  std::string_view name;  // KeyboardEvent.key, or .code for the keypad
  PcKeyCodes plain;
  std::optional<PcKeyCodes> with_ctrl;  // the PC's own code with Ctrl held
  std::optional<PcKeyCodes> with_shift = std::nullopt;  // when it differs
};

constexpr PcKeyCodes kNone{};

constexpr PcKeyCodes Scan(std::uint8_t scan_code) {
  return PcKeyCodes(pc_key::kExtended, scan_code);
}

// clang-format off
constexpr std::array kNamedKeys = {
    NamedKey{"Enter",       PcKeyCodes(pc_key::kEnter),     std::nullopt},
    NamedKey{"NumpadEnter", PcKeyCodes(pc_key::kEnter),     std::nullopt},
    NamedKey{"Escape",      PcKeyCodes(pc_key::kEsc),       std::nullopt},
    NamedKey{"Esc",         PcKeyCodes(pc_key::kEsc),       std::nullopt},  // old Edge
    NamedKey{"Backspace",   PcKeyCodes(pc_key::kBackspace), std::nullopt},
    // Shift-Tab is an extended key on the PC, which the field drops.
    NamedKey{"Tab",         PcKeyCodes(pc_key::kTab),       std::nullopt, Scan(pc_scan::kBackTab)},
    NamedKey{"F1",          Scan(pc_scan::kF1),             std::nullopt},
    NamedKey{"Home",        Scan(pc_scan::kHome),           std::nullopt},
    NamedKey{"End",         Scan(pc_scan::kEnd),            std::nullopt},
    NamedKey{"PageUp",      Scan(pc_scan::kPageUp),         std::nullopt},
    NamedKey{"PageDown",    Scan(pc_scan::kPageDown),       std::nullopt},
    NamedKey{"ArrowUp",     Scan(pc_scan::kUp),             std::nullopt},
    NamedKey{"ArrowDown",   Scan(pc_scan::kDown),           std::nullopt},
    NamedKey{"ArrowLeft",   Scan(pc_scan::kLeft),           Scan(pc_scan::kCtrlLeft)},
    NamedKey{"ArrowRight",  Scan(pc_scan::kRight),          Scan(pc_scan::kCtrlRight)},
    NamedKey{"Insert",      Scan(pc_scan::kIns),            std::nullopt},
    NamedKey{"Delete",      Scan(pc_scan::kDel),            std::nullopt},
    NamedKey{"Del",         Scan(pc_scan::kDel),            std::nullopt},  // old Edge
};
// clang-format on

constexpr std::uint8_t kCtrlLetterMask = 0x1F;  // Ctrl-A is 1, Ctrl-Z 26

std::optional<NamedKey> FindNamed(std::string_view name) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) {
      return named;
    }
  }
  return std::nullopt;
}

bool IsLetter(std::uint8_t code) {
  return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
}

}  // namespace

PcKeyCodes PcKeyCodesOf(const KeyEvent& event) {
  // The browser's and the system's own shortcuts are not the program's.
  if (event.meta) {
    return kNone;
  }
  // Ctrl and Alt together are AltGr on many keyboards: "@" and "#" on a
  // Spanish one. Its character counts; Alt alone never reaches the PC
  // program.
  const bool alt_gr = event.ctrl && event.alt;
  if (event.alt && !alt_gr) {
    return kNone;
  }
  // Enter on the keypad says so only in its code.
  auto named = FindNamed(event.key);
  if (!named && event.code == "NumpadEnter") {
    named = FindNamed(event.code);
  }
  if (named) {
    if (!event.ctrl) {
      return event.shift ? named->with_shift.value_or(named->plain)
                         : named->plain;
    }
    return named->with_ctrl.value_or(kNone);
  }
  // A key with a character: its one code page 437 byte, when it has one.
  const auto text = Cp437FromUtf8(event.key);
  if (!text || text->size() != 1) {
    return kNone;
  }
  const auto code = static_cast<std::uint8_t>((*text)[0]);
  if (event.ctrl && !alt_gr) {
    return IsLetter(code)
               ? PcKeyCodes(static_cast<std::uint8_t>(code & kCtrlLetterMask))
               : kNone;
  }
  return PcKeyCodes(code);
}

}  // namespace zorvelan
