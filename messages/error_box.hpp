// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered error box: one message from the message table in a framed
// box in the error colours, an alarm, and an OK button that answers to keys
// and to the mouse. The screen is given back exactly as it was.
#pragma once

#include <cstdint>
#include <span>

#include "messages/error_messages.hpp"
#include "messages/ok_button.hpp"
#include "messages/session.hpp"
#include "toolkit/cells.hpp"
#include "toolkit/toolkit.hpp"

namespace zorvelan {

// What one box takes from the program's heap while it lives.
inline constexpr std::size_t kErrorBoxHeapBytes = 24;

class ErrorBox {
 public:
  // `rows_up` lifts the whole box, its message, its button and the button's
  // place for the mouse by that many rows, so that its shadow can clear
  // something the student must go on seeing below it; 0 is its own place.
  explicit ErrorBox(Session& session, std::int16_t rows_up = 0)
      : session_(session), rows_up_(rows_up) {}
  virtual ~ErrorBox() = default;
  ErrorBox(const ErrorBox&) = delete;
  ErrorBox& operator=(const ErrorBox&) = delete;

  // Clears the state and sets the error colours again for the display.
  void InitErrorBox();

  // Waits until the OK button is chosen; returns the last key read. A
  // derived box may wait differently and keep the rest.
  virtual std::uint8_t WaitForOk();
  // Shows the message for `code`, plays `sweeps` alarm sweeps, waits for
  // the OK (through WaitForOk) and restores the screen.
  virtual void ShowError(std::int16_t code, std::int16_t sweeps);
  // The same box, alarm and wait with `lines` in place of a code's entry:
  // a message worded when it is shown.
  void ShowLines(std::span<const MessageLine> lines, std::int16_t sweeps);

  std::uint8_t status() const { return status_; }
  std::uint8_t last_key() const { return last_key_; }

 protected:
  Session& session_;

 private:
  OkButtonPlace ButtonPlace() const;

  std::int16_t rows_up_;
  ScreenImage screen_before_box_;
  ScreenImage screen_before_button_;
  std::uint8_t status_ = 0;
  std::uint8_t last_key_ = 0;  // upper-cased; 0 until one is read
};

// The box's whole life as the program uses it: its bytes on the heap (an
// exhausted heap ends the program with 203), InitErrorBox, ShowError with
// three sweeps, and the bytes given back; `rows_up` as for ErrorBox.
void ShowErrorMessage(Session& session, std::int16_t code,
                      std::int16_t rows_up = 0);
// The same life for a box that shows `lines` (see ErrorBox::ShowLines).
void ShowErrorMessage(Session& session, std::span<const MessageLine> lines,
                      std::int16_t rows_up = 0);

}  // namespace zorvelan
