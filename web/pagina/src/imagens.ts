// SPDX-License-Identifier: GPL-3.0-or-later
// "Baixar imagem": the main field, the inspector's field and "Comparar" as the core
// draws them in SVG (the same bytes as the window's and tardomil-sim's), or as PNG,
// that SVG drawn at its own size; and a match recorded from the field's canvas as it
// plays, by the browser's own recorder, to WebM.
import { aoMudarDeIdioma, t } from "./idioma.js";
import type { ModuloTardomil, Sessao } from "./tardomil_pagina.js";

const elemento = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

export function baixa(blob: Blob, nome: string): void {
  const endereco = URL.createObjectURL(blob);
  const ancora = document.createElement("a");
  ancora.href = endereco;
  ancora.download = nome;
  ancora.click();
  setTimeout(() => URL.revokeObjectURL(endereco), 1000);
}

// The SVG drawn on a canvas of its own width and height, as PNG bytes.
export async function pngDoSvg(svg: string): Promise<Blob> {
  const imagem = new Image();
  imagem.src = "data:image/svg+xml;charset=utf-8," + encodeURIComponent(svg);
  await imagem.decode();
  const tela = document.createElement("canvas");
  tela.width = imagem.naturalWidth;
  tela.height = imagem.naturalHeight;
  const contexto = tela.getContext("2d");
  if (!contexto) throw new Error("sem contexto 2d");
  contexto.fillStyle = "#fff";
  contexto.fillRect(0, 0, tela.width, tela.height);
  contexto.drawImage(imagem, 0, 0);
  return new Promise((resolve, rejeita) =>
    tela.toBlob((png) => (png ? resolve(png) : rejeita(new Error("PNG não gerado"))), "image/png"));
}

// A "Baixar imagem" button and the format chosen beside it; nothing to download
// while svg() has no picture to give.
function ligaBotao(botao: string, formato: string, nome: string, svg: () => string): void {
  elemento(botao).addEventListener("click", async () => {
    const texto = svg();
    if (!texto) return;
    if (elemento<HTMLSelectElement>(formato).value === "svg")
      baixa(new Blob([texto], { type: "image/svg+xml" }), nome + ".svg");
    else baixa(await pngDoSvg(texto), nome + ".png");
  });
}

// "Gravar partida em vídeo": starts a match and records the field's canvas until it
// ends, then downloads the video. Browsers without a recorder say so.
function ligaVideo(emCurso: () => boolean): void {
  const botao = elemento<HTMLButtonElement>("BtnGravarVideo");
  const estado = elemento("estado-video");
  // What the state says, kept in Portuguese to be said again in another language.
  let dito = "";
  const diz = (texto: string) => {
    dito = texto;
    estado.textContent = texto && t(texto);
  };
  aoMudarDeIdioma(() => diz(dito));
  botao.addEventListener("click", () => {
    const campo = elemento<HTMLCanvasElement>("campo");
    if (typeof MediaRecorder === "undefined" || !campo.captureStream) {
      diz("Este navegador não grava vídeo do campo.");
      return;
    }
    const gravador = new MediaRecorder(campo.captureStream(30), { mimeType: "video/webm" });
    const partes: Blob[] = [];
    gravador.addEventListener("dataavailable", (e) => partes.push(e.data));
    gravador.addEventListener("stop", () => {
      botao.disabled = false;
      diz("");
      baixa(new Blob(partes, { type: "video/webm" }), "partida.webm");
    });
    gravador.start();
    botao.disabled = true;
    diz("Gravando a partida…");
    elemento("BStart").click();
    const vigia = setInterval(() => {
      if (emCurso()) return;
      clearInterval(vigia);
      gravador.stop();
    }, 200);
  });
}

export function preparaImagens(modulo: ModuloTardomil, sessao: Sessao, emCurso: () => boolean): void {
  ligaBotao("BtnImagemCampo", "FormatoImagemCampo", "campo", () => modulo.imagemDoCampo(sessao));
  ligaBotao("BtnImagemInspetor", "FormatoImagemInspetor", "inspetor", () => modulo.imagemDoInspetor(sessao));
  ligaBotao("BtnImagemComparar", "FormatoImagemComparar", "comparar", () => modulo.imagemDaComparacao(sessao));
  ligaVideo(emCurso);
}
