// SPDX-License-Identifier: GPL-3.0-or-later
// The page's text input and its keys for touch screens, outside the 80 x 25
// grid. A phone's on-screen keyboard, an input method or a dead key (´ then
// a) gives text with no key press of its own: the input takes it from its
// input and composition events, one character at a time, as key presses
// of the characters shown. The touch keys (Intro, Esc, F1, ...) and the OK
// button for a screen reader give the very key presses the PC's keys give.
Module.zvTextInput = ({field, keys, okButton, pressKey, typeText}) => {
  // A key press the page's keyboard handler takes, as a real key's.
  function press(key, code) {
    pressKey({key, code, ctrlKey: false, altKey: false, shiftKey: false, metaKey: false});
  }

  // Text that came through the field (the field stays empty between).
  function takeFieldText() {
    const text = field.value;
    field.value = '';
    if (text) typeText(text);
  }
  field.addEventListener('input', (event) => {
    if (event.isComposing) return;
    // An on-screen keyboard's backspace, when it says so only here.
    if (event.inputType === 'deleteContentBackward') press('Backspace', 'Backspace');
    takeFieldText();
  });
  field.addEventListener('compositionend', takeFieldText);

  for (const button of [...keys.querySelectorAll('button'), okButton]) {
    // The field keeps the focus, and with it the on-screen keyboard.
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    button.addEventListener('mousedown', (event) => event.preventDefault());
    button.addEventListener('click', () => press(button.dataset.key, button.dataset.code));
  }
};
