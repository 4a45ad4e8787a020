# SPDX-License-Identifier: GPL-3.0-or-later
"""The list of functions ASYNCIFY may leave alone, read from modules built
here byte by byte: a function is listed only when no chain of calls from it
reaches an import that sleeps, whether the chain goes straight, through an
invoke_* given a constant slot, through one given the slot by every caller
(the optimiser's merged functions), or through a pointer to a function of
the table whose address is let out; names ASYNCIFY would read as another
function's are never listed; a module the reader cannot follow gives an
empty list."""

import os
import subprocess
import sys
import tempfile
import unittest

# Read from the source tree, which gets no compiled copy of it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'web'))
import sleepless_functions  # noqa: E402

_I32 = 0x7F


def _u32(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def _s32(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if (value == 0 and not byte & 0x40) or (value == -1 and byte & 0x40):
            out.append(byte)
            return bytes(out)
        out.append(byte | 0x80)


def _name(text):
    raw = text.encode()
    return _u32(len(raw)) + raw


def _vector(items):
    return _u32(len(items)) + b''.join(items)


def _section(number, body):
    return bytes([number]) + _u32(len(body)) + body


def _const(value):
    return b'\x41' + _s32(value)


def _call(function):
    return b'\x10' + _u32(function)


def _local(index):
    return b'\x20' + _u32(index)


class ModuleBuilder:
    """A module of i32 functions: imports first, then the defined ones, a
    table at slot 1 on, data words, names."""

    def __init__(self):
        self.types = []
        self.imports = []    # (module, field, type)
        self.functions = []  # (name, type, code)
        self.table = []      # function indices, from slot 1
        self.data = []       # 32-bit words at address 1024 on

    def type(self, params, results=0):
        signature = (params, results)
        if signature not in self.types:
            self.types.append(signature)
        return self.types.index(signature)

    def add_import(self, field, params, results=0, module='env'):
        self.imports.append((module, field, self.type(params, results)))
        return len(self.imports) - 1

    def add_function(self, name, params, code, results=0):
        self.functions.append((name, self.type(params, results), code))
        return len(self.imports) + len(self.functions) - 1

    def slot(self, function):
        self.table.append(function)
        return len(self.table)

    def bytes(self):
        types = _vector([b'\x60' + _vector([bytes([_I32])] * p) +
                         _vector([bytes([_I32])] * r) for p, r in self.types])
        imports = _vector([_name(m) + _name(f) + b'\x00' + _u32(t)
                           for m, f, t in self.imports])
        functions = _vector([_u32(t) for _, t, _ in self.functions])
        elements = _vector([b'\x00' + _const(1) + b'\x0b' +
                            _vector([_u32(f) for f in self.table])])
        codes = []
        for _, _, code in self.functions:
            body = b'\x00' + code + b'\x0b'  # no locals beyond the params
            codes.append(_u32(len(body)) + body)
        words = b''.join(w.to_bytes(4, 'little') for w in self.data)
        data = _vector([b'\x00' + _const(1024) + b'\x0b' + _u32(len(words)) +
                        words])
        names = [_u32(i) + _name(f) for i, (_, f, _) in enumerate(self.imports)]
        names += [_u32(len(self.imports) + i) + _name(n)
                  for i, (n, _, _) in enumerate(self.functions)]
        name_map = _vector(names)
        custom = _name('name') + b'\x01' + _u32(len(name_map)) + name_map
        return (b'\0asm\x01\0\0\0' + _section(1, types) +
                _section(2, imports) + _section(3, functions) +
                _section(9, elements) + _section(10, _vector(codes)) +
                _section(11, data) + _section(0, custom))


class SleeplessFunctionsTest(unittest.TestCase):

    def listed(self, module_bytes):
        folder = tempfile.mkdtemp()
        probe = os.path.join(folder, 'probe.wasm')
        emcc = os.path.join(folder, 'emcc.py')
        output = os.path.join(folder, 'list.txt')
        with open(probe, 'wb') as out:
            out.write(module_bytes)
        with open(emcc, 'w') as out:
            out.write("DEFAULT_ASYNCIFY_IMPORTS = ['emscripten_sleep', "
                      "'__asyncjs__*']\n")
        run = subprocess.run(
            [sys.executable, sleepless_functions.__file__, probe, emcc, output],
            capture_output=True, text=True, check=True)
        with open(output) as listed:
            text = listed.read()
        return (set(sleepless_functions._ListParts(text)) if text else set(),
                run.stderr)

    def test_chains_to_a_sleep_are_followed(self):
        m = ModuleBuilder()
        sleep = m.add_import('__asyncjs__zv_sleep', 0)
        paint = m.add_import('zv_paint', 1)
        invoke = m.add_import('invoke_vi', 2)
        sleeper = m.add_function('Sleeper()', 1, _call(sleep))
        painter = m.add_function('Painter(int)', 1, _local(0) + _call(paint))
        m.add_function('CallsSleeper()', 0, _const(0) + _call(sleeper))
        m.add_function('CallsCaller()', 0, _call(len(m.imports) + 2))
        m.add_function('CallsPainter()', 0, _const(0) + _call(painter))
        sleeper_slot = m.slot(sleeper)
        painter_slot = m.slot(painter)
        m.add_function('InvokesSleeper()', 0,
                       _const(sleeper_slot) + _const(0) + _call(invoke))
        m.add_function('InvokesPainter()', 0,
                       _const(painter_slot) + _const(0) + _call(invoke))
        # A merged function takes the callee as a parameter; each caller
        # gives it a constant.
        shared = m.add_function('byn$mgfn-shared$Both(int, int)', 2,
                                _local(0) + _local(1) + _call(invoke))
        m.add_function('GivesSleeper()', 0,
                       _const(sleeper_slot) + _const(0) + _call(shared))
        listed, _ = self.listed(m.bytes())
        self.assertEqual(listed, {'Painter(int)', 'CallsPainter()',
                                  'InvokesPainter()'})

    def test_calls_through_pointers_reach_let_out_functions(self):
        m = ModuleBuilder()
        sleep = m.add_import('emscripten_sleep', 1)
        invoke = m.add_import('invoke_vi', 2)
        sleeper = m.add_function('Device::Wait(int)', 1,
                                 _local(0) + _call(sleep))
        quiet = m.add_function('Quiet::Two(int, int)', 2, b'')
        invoked_only = m.add_function('Helper::Run(int)', 1, b'')
        sleeper_slot = m.slot(sleeper)
        m.slot(quiet)
        invoked_slot = m.slot(invoked_only)
        m.data = [sleeper_slot]  # a vtable's entry
        m.add_function('CallsVirtual(int, int)', 2,
                       _local(1) + _local(0) + b'\x11' +
                       _u32(m.type(1)) + b'\x00')
        m.add_function('CallsTwo(int, int)', 2,
                       _local(0) + _local(1) + _local(1) + b'\x11' +
                       _u32(m.type(2)) + b'\x00')
        m.add_function('InvokesHelper()', 0,
                       _const(invoked_slot) + _const(0) + _call(invoke))
        listed, _ = self.listed(m.bytes())
        self.assertNotIn('CallsVirtual(int, int)', listed)
        self.assertIn('CallsTwo(int, int)', listed)
        self.assertIn('InvokesHelper()', listed)
        self.assertIn('Helper::Run(int)', listed)
        self.assertNotIn('Device::Wait(int)', listed)

    def test_an_unknown_invoke_callee_reaches_every_function_of_its_kind(self):
        m = ModuleBuilder()
        sleep = m.add_import('emscripten_sleep', 1)
        invoke = m.add_import('invoke_vi', 2)
        sleeper = m.add_function('Sleeper(int)', 1, _local(0) + _call(sleep))
        m.slot(sleeper)  # in the table, its address let out nowhere
        # The callee comes from memory, not a constant.
        m.add_function('InvokesLoaded(int)', 1,
                       _local(0) + b'\x28\x02\x00' + _const(0) + _call(invoke))
        # A function that invokes its parameter and is in the table may be
        # called with any callee, whatever its one direct caller gives.
        quiet = m.add_function('Quiet(int)', 1, b'')
        quiet_slot = m.slot(quiet)
        passed_on = m.add_function('PassedOn(int, int)', 2,
                                   _local(0) + _local(1) + _call(invoke))
        m.data = [m.slot(passed_on)]
        m.add_function('GivesQuiet()', 0,
                       _const(quiet_slot) + _const(0) + _call(passed_on))
        listed, _ = self.listed(m.bytes())
        self.assertNotIn('InvokesLoaded(int)', listed)
        self.assertNotIn('PassedOn(int, int)', listed)
        self.assertIn('Quiet(int)', listed)

    def test_names_read_as_another_are_left_out(self):
        m = ModuleBuilder()
        m.add_import('emscripten_sleep', 1)
        for name in ('Take(char*)', 'operator<(A, B)', 'Twice()', 'Twice()',
                     'Numbered().1', 'Numbered()', 'byn$mgfn-shared$Plain()',
                     'asyncify_get_state', 'Plain(std::pair<int, int>)'):
            m.add_function(name, 0, b'')
        listed, _ = self.listed(m.bytes())
        self.assertEqual(listed, {'Plain(std::pair<int, int>)'})

    def test_an_unreadable_module_gives_an_empty_list(self):
        m = ModuleBuilder()
        m.add_import('emscripten_sleep', 1)
        m.add_function('Quiet()', 0, b'')
        m.add_function('Vector()', 0, b'\xfd\x0c' + bytes(16) + b'\x1a')
        listed, said = self.listed(m.bytes())
        self.assertEqual(listed, set())
        self.assertIn('instrument every function', said)

    def test_a_module_whose_imports_are_minified_gives_an_empty_list(self):
        m = ModuleBuilder()
        m.add_import('a', 1, module='a')
        m.add_function('Quiet()', 0, b'')
        listed, said = self.listed(m.bytes())
        self.assertEqual(listed, set())
        self.assertIn('minified', said)


if __name__ == '__main__':
    unittest.main()
