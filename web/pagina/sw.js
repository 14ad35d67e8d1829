// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the whole site, so that after one visit the page works with no network. The
// build writes the site's files and a version named by their content; a new build is
// a new version, which replaces the old one and deletes its copy.
const VERSAO = "@VERSAO@";
const ARQUIVOS = ["@ARQUIVOS@"];
const GUARDA = "tardomil-" + VERSAO;

// Fetched past the browser's HTTP cache, which may still hold the previous build's files.
self.addEventListener("install", (evento) => {
  const pedidos = ARQUIVOS.map((arquivo) => new Request(arquivo, { cache: "reload" }));
  evento.waitUntil(caches.open(GUARDA).then((guarda) => guarda.addAll(pedidos)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (evento) => {
  evento.waitUntil(
    caches.keys()
      .then((nomes) => Promise.all(
        nomes.filter((nome) => nome.startsWith("tardomil-") && nome !== GUARDA).map((nome) => caches.delete(nome)),
      ))
      .then(() => self.clients.claim()),
  );
});

// A scene's link (?cena=...) is the same page: the address's query is not part of the file.
self.addEventListener("fetch", (evento) => {
  const pedido = evento.request;
  if (pedido.method !== "GET" || new URL(pedido.url).origin !== self.location.origin) return;
  evento.respondWith(
    caches.open(GUARDA)
      .then((guarda) => guarda.match(pedido, { ignoreSearch: true }))
      .then((guardada) => guardada ?? fetch(pedido)),
  );
});
