# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's functions that can never be on the stack when it sleeps.

ASYNCIFY instruments every function that may be on the stack when the
program sleeps (a wait, a key read, a fetch), so that the stack can be
unwound to the browser and rewound later. Left to itself, it takes every call
through a pointer (a virtual call, std::function, the exceptions' invoke_*)
for one that may sleep, and instruments nearly the whole program. This reads
a linked, uninstrumented build of the page (names kept, imports not
minified), follows its real call graph, with each call through a pointer
resolved to every function of the table that has the call's signature and
whose address the program lets out, and each invoke_* to the function whose
slot it is given, and writes the names of the functions from which no chain
of calls reaches an import that sleeps. The page is then linked with that
list as ASYNCIFY's removelist: what the list leaves out (a function that
may sleep, or one that the probe does not have) keeps ASYNCIFY's own,
cautious treatment, so a function added to the program later is covered by
the next build without anyone naming it.

Usage: sleepless_functions.py PROBE.wasm EMCC.py OUTPUT.txt
EMCC.py is emscripten's driver, whose DEFAULT_ASYNCIFY_IMPORTS names the
imports that sleep. On anything it cannot read (an instruction it does not
know) it writes an empty list, so that ASYNCIFY instruments as it would
alone, and says so.
"""

import ast
import fnmatch
import re
import struct
import sys

# Section ids of the binary format.
_TYPE, _IMPORT, _FUNCTION, _EXPORT, _ELEMENT, _CODE, _DATA = 1, 2, 3, 7, 9, 10, 11
_CUSTOM = 0
_VALUE_TYPES = {0x7F: 'i', 0x7E: 'j', 0x7D: 'f', 0x7C: 'd', 0x7B: 'v128',
                0x70: 'funcref', 0x6F: 'externref'}
# The modules emscripten's imports come from, when their names are kept.
_IMPORT_MODULES = ('env', 'wasi_snapshot_preview1')


class Unreadable(Exception):
    """The module holds something this reader does not know."""


class Reader:
    def __init__(self, data, at=0, end=None):
        self.data = data
        self.at = at
        self.end = len(data) if end is None else end

    def byte(self):
        if self.at >= self.end:
            raise Unreadable('past the end of a section')
        value = self.data[self.at]
        self.at += 1
        return value

    def u32(self):
        result, shift = 0, 0
        while True:
            b = self.byte()
            result |= (b & 0x7F) << shift
            shift += 7
            if b < 0x80:
                return result

    def signed(self):
        result, shift = 0, 0
        while True:
            b = self.byte()
            result |= (b & 0x7F) << shift
            shift += 7
            if b < 0x80:
                if b & 0x40:
                    result -= 1 << shift
                return result

    def skip(self, count):
        self.at += count
        if self.at > self.end:
            raise Unreadable('past the end of a section')

    def name(self):
        size = self.u32()
        start = self.at
        self.skip(size)
        return self.data[start:self.at].decode('utf-8', 'replace')

    def value_type(self):
        b = self.byte()
        if b not in _VALUE_TYPES:
            raise Unreadable('value type 0x%02x' % b)
        return _VALUE_TYPES[b]


class Module:
    """What the call graph needs of a module: each function's signature and
    name, the imports' names, the table's functions and each body's calls."""

    def __init__(self, data):
        if data[:4] != b'\0asm':
            raise Unreadable('not a WebAssembly module')
        self.types = []          # (params, results), as tuples of letters
        self.function_types = []  # type index of every function, imports first
        self.import_names = {}   # function index -> "module.field"
        self.names = {}          # function index -> name from the name section
        self.table_at = {}       # table slot -> function, for active segments
        self.table_unplaced = set()  # functions of other segments, or ref.func
        self.calls = {}          # defined function index -> set of callees
        self.indirect = {}       # defined function index -> set of signatures
        self.invoked = {}        # defined function -> [(invoke, slot or None)]
        self.constants = set()   # i32.const values other than invoke callees
        self.data_words = set()  # aligned 32-bit words of the data segments
        self.exported = set()    # exported functions
        # function -> the table slots (or None) its callers pass, each call
        self.call_arguments = {}
        reader = Reader(data, 8)
        while reader.at < len(data):
            section = reader.byte()
            size = reader.u32()
            body = Reader(data, reader.at, reader.at + size)
            reader.skip(size)
            if section == _TYPE:
                self._types(body)
            elif section == _IMPORT:
                self._imports(body)
            elif section == _FUNCTION:
                for _ in range(body.u32()):
                    self.function_types.append(body.u32())
            elif section == _EXPORT:
                self._exports(body)
            elif section == _ELEMENT:
                self._elements(body)
            elif section == _DATA:
                self._data(body)
            elif section == _CODE:
                self._code(body)
            elif section == _CUSTOM:
                self._custom(body)

    def signature(self, function):
        return self.types[self.function_types[function]]

    def _types(self, body):
        for _ in range(body.u32()):
            if body.byte() != 0x60:
                raise Unreadable('a type that is not a function type')
            params = tuple(body.value_type() for _ in range(body.u32()))
            results = tuple(body.value_type() for _ in range(body.u32()))
            self.types.append((params, results))

    def _imports(self, body):
        for _ in range(body.u32()):
            module = body.name()
            field = body.name()
            kind = body.byte()
            if kind == 0:
                self.import_names[len(self.function_types)] = module + '.' + field
                self.function_types.append(body.u32())
            elif kind == 1:  # table: element type, limits
                body.byte()
                self._limits(body)
            elif kind == 2:  # memory: limits
                self._limits(body)
            elif kind == 3:  # global: type, mutability
                body.value_type()
                body.byte()
            else:
                raise Unreadable('import kind %d' % kind)

    @staticmethod
    def _limits(body):
        flags = body.byte()
        body.u32()
        if flags & 1:
            body.u32()

    def _expression(self, body):
        # An offset or an item of a segment: a constant (returned), a
        # global's value, a function's reference, or a null one.
        value = None
        while True:
            op = body.byte()
            if op == 0x0B:
                return value
            if op == 0x41:
                value = body.signed()
            elif op == 0x42:
                body.signed()
            elif op == 0x23:
                body.u32()
            elif op == 0xD2:
                self.table_unplaced.add(body.u32())
            elif op == 0xD0:
                body.byte()
            else:
                raise Unreadable('constant expression opcode 0x%02x' % op)

    def _elements(self, body):
        # The functions of an active segment at a constant place fill their
        # slots; any other segment's count as let out, the cautious side.
        for _ in range(body.u32()):
            flags = body.u32()
            if flags > 7:
                raise Unreadable('element segment flags %d' % flags)
            offset = None
            if flags & 1 == 0:  # active
                if flags & 2:
                    body.u32()
                offset = self._expression(body)
            if flags & 3:
                body.byte()  # element kind or reference type
            for position in range(body.u32()):
                if flags & 4:
                    self._expression(body)
                    continue
                function = body.u32()
                if offset is None or flags & 2:
                    self.table_unplaced.add(function)
                else:
                    self.table_at[offset + position] = function

    def _exports(self, body):
        for _ in range(body.u32()):
            body.name()
            kind = body.byte()
            index = body.u32()
            if kind == 0:
                self.exported.add(index)

    def _data(self, body):
        # Function pointers kept in memory (vtables, tables of callbacks)
        # are table slots among the data's aligned words.
        for _ in range(body.u32()):
            flags = body.u32()
            offset = 0
            if flags == 2:
                body.u32()
            if flags in (0, 2):
                offset = self._expression(body)
                if offset is None:
                    raise Unreadable('a data segment at a place not constant')
            elif flags != 1:
                raise Unreadable('data segment flags %d' % flags)
            size = body.u32()
            start = body.at
            body.skip(size)
            first = (-offset) % 4
            for at in range(start + first, start + size - 3, 4):
                self.data_words.add(struct.unpack_from('<I', body.data, at)[0])

    def _custom(self, body):
        if body.name() != 'name':
            return
        while body.at < body.end:
            subsection = body.byte()
            size = body.u32()
            end = body.at + size
            if subsection == 1:
                for _ in range(body.u32()):
                    index = body.u32()
                    self.names[index] = body.name()
            body.at = end

    def _code(self, body):
        first = len(self.import_names)
        for number in range(body.u32()):
            size = body.u32()
            reader = Reader(body.data, body.at, body.at + size)
            body.skip(size)
            for _ in range(reader.u32()):
                reader.u32()
                reader.value_type()
            function = first + number
            read = _Body(self, reader, self.signature(function))
            read.read()
            self.calls[function] = read.calls
            self.indirect[function] = read.indirect
            self.invoked[function] = [
                (invoke, None if isinstance(callee, tuple) and
                 callee[1] in read.params_written else callee)
                for invoke, callee in read.invoked]
            for callee, arguments in read.call_arguments:
                self.call_arguments.setdefault(callee, []).append(arguments)
            self.constants.update(value for occurrence, value in
                                  enumerate(read.constants)
                                  if occurrence not in read.taken)


# Stack effects (values taken, values given) of the opcodes that have no
# immediate, or only an index or a memory argument that does not change
# them.
_EFFECTS = {0x01: (0, 0), 0x1A: (1, 0), 0x1B: (3, 1), 0x1C: (3, 1),
            0x20: (0, 1), 0x21: (1, 0), 0x22: (1, 1), 0x23: (0, 1),
            0x24: (1, 0), 0x25: (1, 1), 0x26: (2, 0), 0x3F: (0, 1),
            0x40: (1, 1), 0x42: (0, 1), 0x43: (0, 1), 0x44: (0, 1),
            0x0D: (1, 0), 0xD0: (0, 1), 0xD1: (1, 1)}
for _op in range(0x28, 0x36):
    _EFFECTS[_op] = (1, 1)  # loads
for _op in range(0x36, 0x3F):
    _EFFECTS[_op] = (2, 0)  # stores
for _first, _last, _effect in ((0x45, 0x45, (1, 1)), (0x46, 0x4F, (2, 1)),
                               (0x50, 0x50, (1, 1)), (0x51, 0x66, (2, 1)),
                               (0x67, 0x69, (1, 1)), (0x6A, 0x78, (2, 1)),
                               (0x79, 0x7B, (1, 1)), (0x7C, 0x8A, (2, 1)),
                               (0x8B, 0x91, (1, 1)), (0x92, 0x98, (2, 1)),
                               (0x99, 0x9F, (1, 1)), (0xA0, 0xA6, (2, 1)),
                               (0xA7, 0xC4, (1, 1))):
    for _op in range(_first, _last + 1):
        _EFFECTS[_op] = _effect
_PREFIXED_EFFECTS = {8: (3, 0), 9: (0, 0), 10: (3, 0), 11: (3, 0), 12: (3, 0),
                     13: (0, 0), 14: (3, 0), 15: (2, 1), 16: (0, 1),
                     17: (3, 0)}
for _op in range(0, 8):
    _PREFIXED_EFFECTS[_op] = (1, 1)  # saturating truncations
# The immediates of the prefixed opcodes, as (indices, bytes).
_PREFIXED_IMMEDIATES = {8: (1, 1), 9: (1, 0), 10: (0, 2), 11: (0, 1),
                        12: (2, 0), 13: (1, 0), 14: (2, 0), 15: (1, 0),
                        16: (1, 0), 17: (1, 0)}


class _Frame:
    def __init__(self, height, results):
        self.height = height
        self.results = results
        self.unreachable = False


class _Body:
    """One function's body read with its operand stack followed, so that
    the constant first argument of each invoke_* (the function it calls)
    is known. Each i32.const is an occurrence; every one not taken as an
    invoke's callee counts as a function's address let out."""

    def __init__(self, module, reader, signature):
        self.module = module
        self.reader = reader
        self.params = len(signature[0])
        self.stack = []
        self.frames = [_Frame(0, len(signature[1]))]
        self.calls = set()
        self.indirect = set()
        # (import, callee): a table slot, ('param', k) for the function's
        # k-th parameter, or None.
        self.invoked = []
        # (function, [table slot or None for each argument]) of each call.
        self.call_arguments = []
        self.params_written = set()
        self.constants = []      # every i32.const's value
        self.taken = set()       # occurrences taken as an invoke's callee

    def pop(self):
        frame = self.frames[-1]
        if len(self.stack) > frame.height:
            return self.stack.pop()
        if frame.unreachable:
            return None
        raise Unreadable('the operand stack runs out')

    def pops(self, count):
        return [self.pop() for _ in range(count)][::-1]

    def push(self, count, value=None):
        self.stack.extend([value] * count)

    def polymorphic(self):
        frame = self.frames[-1]
        del self.stack[frame.height:]
        frame.unreachable = True

    def block_type(self):
        body = self.reader
        b = body.data[body.at]
        if b == 0x40:
            body.byte()
            return (), ()
        if b in _VALUE_TYPES:
            body.byte()
            return (), (_VALUE_TYPES[b],)
        index = body.signed()
        if index < 0 or index >= len(self.module.types):
            raise Unreadable('block type %d' % index)
        return self.module.types[index]

    def enter(self, params, results):
        self.pops(len(params))
        self.frames.append(_Frame(len(self.stack), len(results)))
        self.frames[-1].params = len(params)
        self.push(len(params))

    def leave(self):
        frame = self.frames[-1]
        if not frame.unreachable and len(self.stack) != frame.height + frame.results:
            raise Unreadable('a block ends with the wrong number of values')
        del self.stack[frame.height:]

    def slot(self, value):
        return self.constants[value[1]] if value and value[0] == 'c' else None

    def call(self, signature, invoke=None, function=None):
        params, results = signature
        taken = self.pops(len(params))
        if invoke is not None:
            callee = taken[0] if taken else None
            if callee and callee[0] == 'c':
                self.taken.add(callee[1])
                callee = self.constants[callee[1]]
            elif callee and callee[0] == 'p':
                callee = ('param', callee[1])
            else:
                callee = None
            self.invoked.append((invoke, callee))
        elif function is not None:
            self.call_arguments.append(
                (function, [self.slot(value) for value in taken]))
        self.push(len(results))

    def read(self):
        body = self.reader
        module = self.module
        while True:
            op = body.byte()
            if op == 0x20:
                local = body.u32()
                self.push(1, ('p', local) if local < self.params else None)
            elif op in _EFFECTS:
                if op in (0x21, 0x22):
                    self.params_written.add(body.u32())
                elif op in (0x23, 0x24, 0x25, 0x26, 0x0D):
                    body.u32()
                elif op in (0x3F, 0x40, 0xD0):
                    body.byte()
                elif 0x28 <= op <= 0x3E:
                    body.u32()
                    body.u32()
                elif op == 0x42:
                    body.signed()
                elif op == 0x43:
                    body.skip(4)
                elif op == 0x44:
                    body.skip(8)
                elif op == 0x1C:
                    for _ in range(body.u32()):
                        body.value_type()
                taken, given = _EFFECTS[op]
                self.pops(taken)
                self.push(given)
            elif op == 0x41:
                self.constants.append(body.signed())
                self.push(1, ('c', len(self.constants) - 1))
            elif op in (0x02, 0x03):
                self.enter(*self.block_type())
            elif op == 0x04:
                self.pop()
                self.enter(*self.block_type())
            elif op == 0x05:
                self.leave()
                frame = self.frames[-1]
                frame.unreachable = False
                self.push(frame.params)
            elif op == 0x0B:
                self.leave()
                frame = self.frames.pop()
                self.push(frame.results)
                if not self.frames:
                    if body.at != body.end:
                        raise Unreadable('code after the end of a body')
                    return
            elif op in (0x00, 0x0F):
                self.polymorphic()
            elif op == 0x0C:
                body.u32()
                self.polymorphic()
            elif op == 0x0E:
                for _ in range(body.u32() + 1):
                    body.u32()
                self.pop()
                self.polymorphic()
            elif op in (0x10, 0x12):
                callee = body.u32()
                if callee >= len(module.function_types):
                    raise Unreadable('a call of function %d' % callee)
                self.calls.add(callee)
                field = module.import_names.get(callee)
                invoke = None
                if field is not None and _invoke_target(field.split('.', 1)[1]):
                    invoke = callee
                self.call(module.signature(callee), invoke,
                          None if field is not None else callee)
                if op == 0x12:
                    self.polymorphic()
            elif op in (0x11, 0x13):
                type_index = body.u32()
                body.u32()
                signature = module.types[type_index]
                self.indirect.add(signature)
                self.pop()
                self.call(signature)
                if op == 0x13:
                    self.polymorphic()
            elif op == 0xD2:
                module.table_unplaced.add(body.u32())
                self.push(1)
            elif op == 0xFC:
                sub = body.u32()
                if sub not in _PREFIXED_EFFECTS:
                    raise Unreadable('opcode 0xfc %d' % sub)
                indices, raw = _PREFIXED_IMMEDIATES.get(sub, (0, 0))
                for _ in range(indices):
                    body.u32()
                body.skip(raw)
                taken, given = _PREFIXED_EFFECTS[sub]
                self.pops(taken)
                self.push(given)
            else:
                # The exceptions' own instructions (try, catch, throw) and
                # SIMD among them: the page's build uses neither.
                raise Unreadable('opcode 0x%02x' % op)


def _invoke_target(field):
    """The signature an invoke_SIG import calls through its first argument
    (emscripten's exceptions call every function that may throw through
    one), or None when `field` is no invoke."""
    if not field.startswith('invoke_'):
        return None
    letters = field[len('invoke_'):]
    if not letters or any(c not in 'vijfd' for c in letters):
        raise Unreadable('import ' + field)
    result = () if letters[0] == 'v' else (letters[0],)
    return (tuple(letters[1:]), result)


def SleepingImportPatterns(emcc_path):
    """emscripten's DEFAULT_ASYNCIFY_IMPORTS, as module.field patterns."""
    tree = ast.parse(open(emcc_path, encoding='utf-8').read())
    for node in tree.body:
        if (isinstance(node, ast.Assign) and len(node.targets) == 1 and
                getattr(node.targets[0], 'id', '') == 'DEFAULT_ASYNCIFY_IMPORTS'):
            names = ast.literal_eval(node.value)
            return [n if '.' in n else 'env.' + n for n in names]
    raise Unreadable('no DEFAULT_ASYNCIFY_IMPORTS in ' + emcc_path)


def _InvokedSlots(module, caller, callee, in_table):
    """The table slots an invoke in `caller` may be given: its constant,
    or, for one of the caller's parameters (the optimiser merges look-alike
    functions into one that takes the callee as a parameter), the constants
    every call of the caller passes there; None when unknown, as for a
    caller that the table or the page's script may call."""
    if callee is None:
        return None
    if not isinstance(callee, tuple):
        return {callee}
    if caller in in_table or caller in module.exported:
        return None
    calls = module.call_arguments.get(caller, [])
    slots = {arguments[callee[1]] for arguments in calls}
    if not calls or None in slots:
        return None
    return slots


def MaySleep(module, sleeping_patterns):
    """The functions from which a chain of calls reaches a sleeping import:
    the least set closed under 'calls one of them'. A call through a
    pointer may call any function of the table of its signature whose
    address the program lets out (an i32.const other than an invoke's
    callee, a word of the data); from an exported function (dynCall_*,
    which the invokes go through) any function of the table of its
    signature. An invoke calls the function whose slot it is given, or
    any of its signature when that is not a constant."""
    everything = set(module.table_at.values()) | module.table_unplaced
    let_out = {module.table_at[slot]
               for slot in (module.constants | module.data_words)
               if slot in module.table_at} | module.table_unplaced
    by_signature, let_out_by_signature = {}, {}
    for function in everything:
        signature = module.signature(function)
        by_signature.setdefault(signature, set()).add(function)
        if function in let_out:
            let_out_by_signature.setdefault(signature, set()).add(function)
    callers = {}
    for caller, callees in module.calls.items():
        targets = set(callees)
        reachable = by_signature if caller in module.exported else let_out_by_signature
        for signature in module.indirect[caller]:
            targets.update(reachable.get(signature, ()))
        for invoke, callee in module.invoked[caller]:
            slots = _InvokedSlots(module, caller, callee, everything)
            if slots is not None and all(s in module.table_at for s in slots):
                targets.update(module.table_at[s] for s in slots)
            else:
                field = module.import_names[invoke].split('.', 1)[1]
                targets.update(by_signature.get(_invoke_target(field), ()))
        for callee in targets:
            callers.setdefault(callee, set()).add(caller)
    sleeping = [f for f, name in module.import_names.items()
                if any(fnmatch.fnmatchcase(name, p) for p in sleeping_patterns)]
    reached = set(sleeping)
    pending = list(sleeping)
    while pending:
        for caller in callers.get(pending.pop(), ()):
            if caller not in reached:
                reached.add(caller)
                pending.append(caller)
    return reached


_OPENING, _CLOSING = '(<[{', ')>]}'


def _ListParts(text):
    """A list as binaryen reads ASYNCIFY's lists: split at each ",", the
    pieces joined again while a bracket is open."""
    parts, last, nesting = [], None, 0
    for piece in text.split(','):
        nesting += sum(piece.count(c) for c in _OPENING)
        nesting -= sum(piece.count(c) for c in _CLOSING)
        last = piece if last is None else last + ',' + piece
        if nesting == 0:
            parts.append(last)
            last = None
    return parts if last is None else None


# "*" is ASYNCIFY's wildcard; emscripten reads ".", "#" and "?" in a list
# as a blank, "&" and ","; a line break ends a name.
_NOT_IN_NAMES = '*.#?\n\r'


# Names that are no source function's: the functions ASYNCIFY adds
# (asyncify_start_unwind, ...), which the probe has from its own pass, and
# binaryen's (byn$mgfn-shared$NAME, the look-alike functions merged into
# one), which another link may make of other functions.
_GENERATED = ('asyncify_', 'byn$')


def _Unnumbered(name):
    # Binaryen tells apart two functions of one name by a number after a
    # ".", which another build may give the other way round.
    return re.sub(r'(\.\d+)+$', '', name)


def Sleepless(module, may_sleep):
    """The names of the defined functions that never reach a sleep, leaving
    out any name that ASYNCIFY would read as more or less than that
    function: a name of two functions, one with a "*" (its wildcard), one
    that its reading of the list would not give back whole (brackets that
    do not pair, as in operator<), or one that the tools made up."""
    defined = [f for f in module.calls if f in module.names]
    count = {}
    for f in defined:
        name = _Unnumbered(module.names[f])
        count[name] = count.get(name, 0) + 1
    names = []
    for f in defined:
        name = module.names[f]
        if (f in may_sleep or count[_Unnumbered(name)] > 1 or
                name.startswith(_GENERATED) or
                any(c in name for c in _NOT_IN_NAMES) or
                _ListParts(name) != [name]):
            continue
        names.append(name)
    return sorted(names)


def main(argv):
    probe, emcc_path, output = argv[1:4]
    try:
        module = Module(open(probe, 'rb').read())
        if not module.names:
            raise Unreadable('the probe has no names')
        if any(name.split('.', 1)[0] not in _IMPORT_MODULES
               for name in module.import_names.values()):
            raise Unreadable("the probe's imports are minified")
        patterns = SleepingImportPatterns(emcc_path)
        if not any(fnmatch.fnmatchcase(name, p) for p in patterns
                   for name in module.import_names.values()):
            raise Unreadable('the probe has no import that sleeps')
        may_sleep = MaySleep(module, patterns)
        names = Sleepless(module, may_sleep)
    except (Unreadable, OSError, IndexError, struct.error) as error:
        print('sleepless_functions.py: %s: %s; ASYNCIFY will instrument every '
              'function it cannot rule out' % (probe, error), file=sys.stderr)
        names = []
    # One line, the names joined by ",", as binaryen reads a list from a
    # file (asyncify-removelist@@FILE); a list too long for a command line
    # cannot go through emscripten's own -sASYNCIFY_REMOVE.
    text = ','.join(names)
    if _ListParts(text) != names:
        print('sleepless_functions.py: the list would not read back; ASYNCIFY '
              'will instrument every function it cannot rule out', file=sys.stderr)
        text = ''
    with open(output, 'w', encoding='utf-8') as out:
        out.write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
