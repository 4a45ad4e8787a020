// SPDX-License-Identifier: GPL-3.0-or-later
// The editing of one field, key by key, without the screen: what each key
// does to the text, the edit position, the used length and the mode.
//
// Only the plain codes 13 and 27 are Enter and Esc; an extended key with
// one of those second codes is an unknown key and does nothing.
#include "input/line_editor.hpp"

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "input/field_rules.hpp"
#include "input/word_moves.hpp"
#include "platform/pc_keys.hpp"

namespace zorvelan {
namespace {

constexpr std::int16_t kLongestField = 255;
constexpr std::size_t kLongestText = 255;  // what a text can hold
constexpr char kBlank = ' ';

constexpr char kInsertShape = 'P';     // underline
constexpr char kOverwriteShape = 'G';  // block

void DropTrailingBlanks(std::string& text) {
  const std::size_t last = text.find_last_not_of(kBlank);
  text.erase(last == std::string::npos ? 0 : last + 1);
}

}  // namespace

LineEditor::LineEditor(std::string_view text, std::int16_t max_length,
                       bool keep, TrailingBlanks trailing)
    : max_length_(std::clamp<std::int16_t>(max_length, 1, kLongestField)),
      trailing_(trailing) {
  const auto field_length = static_cast<std::size_t>(max_length_);
  if (keep) {
    text_ = text.substr(0, kLongestText);
    DropTrailingBlanks(text_);
    used_length_ = static_cast<std::int16_t>(text_.size());
    // A kept text longer than the field is not shortened.
    if (text_.size() < field_length) {
      text_.resize(field_length, kBlank);
    }
  } else {
    text_.assign(field_length, kBlank);
  }
}

EditEffect LineEditor::HandleKey(std::uint8_t code, bool extended) {
  if (ended_) {
    return {};
  }
  return extended ? HandleExtendedKey(code) : HandlePlainKey(code);
}

EditEffect LineEditor::HandleExtendedKey(std::uint8_t code) {
  switch (code) {
    case pc_scan::kF1:
      text_.clear();
      return Finish({.end = EditEnd::kHelp});
    case pc_scan::kHome:
      position_ = 1;
      break;
    case pc_scan::kLeft:
      if (position_ > 1) {
        --position_;
      }
      break;
    case pc_scan::kRight:
      if (position_ < max_length_ && position_ <= used_length_) {
        ++position_;
      }
      break;
    case pc_scan::kEnd:
      position_ = static_cast<std::int16_t>(used_length_ + 1);
      break;
    case pc_scan::kIns:
      insert_mode_ = !insert_mode_;
      return {.cursor_shape = insert_mode_ ? kInsertShape : kOverwriteShape};
    case pc_scan::kDel:
      if (used_length_ >= position_) {
        RemoveAt(position_);
        --used_length_;
        return {.redraw = true};
      }
      break;
    case pc_scan::kCtrlLeft:
      position_ = WordLeft(text_, position_);
      break;
    case pc_scan::kCtrlRight:
      position_ = WordRight(text_, position_, used_length_);
      break;
    default:
      break;
  }
  return {};
}

EditEffect LineEditor::HandlePlainKey(std::uint8_t code) {
  if (TypesItself(code)) {
    return Type(code);
  }
  switch (code) {
    case pc_key::kBackspace:
      if (position_ > 1) {
        --position_;
        RemoveAt(position_);
        --used_length_;
        return {.redraw = true};
      }
      return {};
    case pc_key::kEnter:
      if (trailing_ == TrailingBlanks::kKept) {
        // What was typed ends at the used length; the field's own blanks
        // after it are no part of the line.
        text_.resize(static_cast<std::size_t>(used_length_));
      } else {
        DropTrailingBlanks(text_);
      }
      return Finish({.end = EditEnd::kEnter});
    case pc_key::kEsc:
      text_.clear();
      // The underline cursor comes back for whatever the program does next.
      return Finish({.cursor_shape = kInsertShape, .end = EditEnd::kEsc});
    case pc_key::kSemicolon:
      text_.clear();
      return Finish({.end = EditEnd::kHelp});
    default:
      assert(false);  // every other code types itself
      return {};
  }
}

EditEffect LineEditor::Type(std::uint8_t code) {
  if (position_ > max_length_) {
    return {};  // the cursor stands one past the field
  }
  const auto index = static_cast<std::size_t>(position_ - 1);
  const char c = static_cast<char>(code);
  if (insert_mode_) {
    // In a full field the last character is lost.
    text_.erase(static_cast<std::size_t>(max_length_ - 1), 1);
    text_.insert(index, 1, c);
    if (used_length_ < max_length_) {
      ++used_length_;
    }
  } else {
    text_[index] = c;
    if (position_ > used_length_) {
      ++used_length_;
    }
  }
  ++position_;
  return {.redraw = true};
}

void LineEditor::RemoveAt(std::int16_t position) {
  text_.erase(static_cast<std::size_t>(position - 1), 1);
  text_.push_back(kBlank);
}

EditEffect LineEditor::Finish(EditEffect effect) {
  ended_ = true;
  return effect;
}

}  // namespace zorvelan
