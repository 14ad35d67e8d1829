// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language. Its English is the core's catalog: t() gives a text of the page's
// scripts through it, and the page's own markup is translated in place, every text and
// the attributes a user reads or hears, from the Portuguese it was written in, so that
// going back to Portuguese gives exactly the page as it was. What the scripts and the
// core draw is drawn again by whoever drew it (aoMudarDeIdioma).
//
// The language: ?idioma=en|pt in the link, else the one last chosen on this browser,
// else the first of the browser's own that the core speaks, else Portuguese.
import type { ModuloTardomil } from "./tardomil_pagina.js";

const CHAVE = "tardomil-idioma";
const ATRIBUTOS = ["title", "aria-label", "placeholder", "alt"];
// Texts no user reads as the page's: code, the user's own text, what the scripts fill.
const SEM_TRADUCAO = "script, style, noscript, textarea, #idioma";

let modulo: ModuloTardomil | null = null;
const redesenhos: (() => void)[] = [];

// A text of the markup as written, and what was last put in its place: a text that no
// longer holds that was rewritten by a script, which draws it again itself.
interface TextoDaPagina {
  le(): string | null;
  poe(texto: string): void;
  original: string;
  posto: string;
}
let textosDaPagina: TextoDaPagina[] = [];
let langOriginal = "";

// The text of the page's scripts in the current language, with %1, %2... filled.
export function t(texto: string, ...valores: (string | number)[]): string {
  if (!modulo) return texto;
  const traduzido = modulo.traduz(texto);
  return valores.length === 0 ? traduzido : modulo.formata(traduzido, valores.map(String));
}

// Called after each change of language, in the order given.
export function aoMudarDeIdioma(redesenha: () => void): void {
  redesenhos.push(redesenha);
}

// Surrounding spaces and line breaks are layout: the catalog holds the text within.
function traduzido(original: string): string {
  const inicio = original.length - original.trimStart().length;
  const fim = original.trimEnd().length;
  if (fim <= inicio) return original;
  return original.slice(0, inicio) + t(original.slice(inicio, fim)) + original.slice(fim);
}

function guardaTextos(): void {
  const raiz = document.documentElement;
  const percurso = document.createTreeWalker(raiz, NodeFilter.SHOW_TEXT);
  for (let no = percurso.nextNode(); no; no = percurso.nextNode()) {
    const texto = no as Text;
    if (texto.data.trim() === "" || texto.parentElement?.closest(SEM_TRADUCAO)) continue;
    textosDaPagina.push({ le: () => (texto.isConnected ? texto.data : null), poe: (novo) => (texto.data = novo), original: texto.data,
      posto: texto.data });
  }
  for (const elemento of raiz.querySelectorAll("*")) {
    if (elemento.closest(SEM_TRADUCAO)) continue;
    const nomes = elemento.matches("input[type=button], input[type=submit], input[type=reset]")
      ? [...ATRIBUTOS, "value"] : ATRIBUTOS;
    for (const nome of nomes) {
      const valor = elemento.getAttribute(nome);
      if (valor === null || valor.trim() === "") continue;
      textosDaPagina.push({ le: () => elemento.getAttribute(nome), poe: (novo) => elemento.setAttribute(nome, novo),
        original: valor, posto: valor });
    }
  }
  langOriginal = raiz.lang;
}

function traduzPagina(portugues: boolean): void {
  textosDaPagina = textosDaPagina.filter((texto) => texto.le() === texto.posto);
  for (const texto of textosDaPagina) {
    texto.posto = portugues ? texto.original : traduzido(texto.original);
    texto.poe(texto.posto);
  }
  document.documentElement.lang = portugues ? langOriginal : (modulo?.idiomaAtual() ?? "");
}

function aplica(codigo: string): void {
  if (!modulo?.defineIdioma(codigo)) return;
  traduzPagina(modulo.idiomaAtual() === "pt");
  for (const redesenha of redesenhos) redesenha();
}

function guardado(): string {
  try {
    return localStorage.getItem(CHAVE) ?? "";
  } catch {
    return "";  // storage refused (a private window's policy): the choice is not kept
  }
}

function guarda(codigo: string): void {
  try {
    localStorage.setItem(CHAVE, codigo);
  } catch {
    // as above
  }
}

function idiomaInicial(m: ModuloTardomil): string {
  const doLink = m.idiomaDoLink(location.search);
  if (doLink) return doLink;
  const escolhido = m.leIdioma(guardado());
  if (escolhido) return escolhido;
  for (const nome of navigator.languages ?? [navigator.language]) {
    const doNavegador = m.leIdioma(nome);
    if (doNavegador) return doNavegador;
  }
  return "pt";
}

// Before anything else of the page is drawn, so that its first texts are already in
// the language chosen; the menu "Idioma" then switches at once.
export function preparaIdioma(m: ModuloTardomil): void {
  modulo = m;
  guardaTextos();
  const menu = document.getElementById("idioma") as HTMLSelectElement;
  menu.replaceChildren(...m.idiomas().map(({ codigo, nome }) => {
    const opcao = new Option(nome, codigo);
    opcao.lang = codigo;
    return opcao;
  }));
  const inicial = idiomaInicial(m);
  if (inicial !== "pt") aplica(inicial);
  menu.value = m.idiomaAtual();
  menu.disabled = false;
  menu.addEventListener("change", () => {
    guarda(menu.value);
    aplica(menu.value);
  });
}
