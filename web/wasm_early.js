// SPDX-License-Identifier: GPL-3.0-or-later
// The served page starts fetching and compiling its WebAssembly from its
// head (window.zvWasm, put there by preload_page.cmake), while the rest
// of the page is read and its script runs; the program is instantiated
// from that compiled module. Should the streaming compilation fail (a
// server that does not say application/wasm), the bytes are compiled as
// they come. The one-file page has no such start and loads its embedded
// WebAssembly as usual.
if (typeof window !== 'undefined' && window.zvWasm) {
  Module.instantiateWasm = (imports, receive) => {
    window.zvWasm
        .catch(() => fetch('zorvelan.wasm', {credentials: 'same-origin'})
            .then((response) => response.arrayBuffer())
            .then((bytes) => WebAssembly.compile(bytes)))
        .then((module) => WebAssembly.instantiate(module, imports)
            .then((instance) => receive(instance, module)))
        .catch((error) => abort(error));
    return {};
  };
}
