// SPDX-License-Identifier: GPL-3.0-or-later
// A link carries a scene and the options: ?cena=TEXT&semente=S&ataque&forca=3...,
// the options under tardomil-sim's long names. The core reads and writes the options;
// this only moves text in and out of the address.

export const LIMITE_DO_LINK = 16 * 1024;

export type LinkLido = { cena: string | null; argumentos: string[] } | { erro: string };

const decodifica = (texto: string) => decodeURIComponent(texto.replace(/\+/g, " "));

export function leLink(busca: string): LinkLido {
  if (busca.length > LIMITE_DO_LINK)
    return { erro: "O link tem mais de 16 KB e não foi lido; a cena ficou vazia." };
  let cena: string | null = null;
  const argumentos: string[] = [];
  try {
    for (const parte of busca.replace(/^\?/, "").split("&")) {
      if (parte === "") continue;
      const igual = parte.indexOf("=");
      const nome = decodifica(igual < 0 ? parte : parte.slice(0, igual));
      const valor = igual < 0 ? "" : decodifica(parte.slice(igual + 1));
      if (nome === "cena") {
        cena = valor;
      } else {
        argumentos.push("--" + nome);
        if (valor !== "") argumentos.push(valor);
      }
    }
  } catch {
    return { erro: "O link está malformado (um caractere mal codificado) e não foi lido; a cena ficou vazia." };
  }
  return { cena, argumentos };
}

export function montaLink(endereco: string, cena: string, opcoes: { nome: string; valor: string | null }[]): string {
  const partes = ["cena=" + encodeURIComponent(cena)];
  for (const { nome, valor } of opcoes)
    partes.push(encodeURIComponent(nome) + (valor === null ? "" : "=" + encodeURIComponent(valor)));
  return endereco + "?" + partes.join("&");
}
