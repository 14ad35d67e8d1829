// SPDX-License-Identifier: GPL-3.0-or-later
// The page: loads the core, shows its field and controls, and forwards every input
// to it. Whatever comes from a link or a file is set as text, never as markup.
import Tardomil from "./tardomil_pagina.js";
import type { FaixaDoControle, Sessao } from "./tardomil_pagina.js";
import { Campo } from "./campo.js";
import { conduz } from "./conducao.js";
import { confirmaMensagem, mostraMensagem, preparaDialogos } from "./dialogos.js";
import { PainelInspetor } from "./inspetor.js";

declare global {
  interface Window {
    tardomil: {
      eventos(): string;
      traco(): string;
      emCurso(): boolean;
      controles(): FaixaDoControle[];
      primeiroCampoMs: number;
    };
  }
}

const elemento = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;
const LIMITE_DO_ARQUIVO = 1024 * 1024;

// The ranges come from the core; the position is the session's, a link's or the default.
function preparaControles(sessao: Sessao, faixas: FaixaDoControle[]): void {
  for (const caixa of document.querySelectorAll<HTMLInputElement>("input[data-caixa]")) {
    const nome = caixa.dataset.caixa ?? "";
    caixa.checked = sessao.caixa(nome);
    caixa.addEventListener("change", () => sessao.defineCaixa(nome, caixa.checked));
  }
  for (const controle of document.querySelectorAll<HTMLInputElement>("input[data-controle]")) {
    const nome = controle.dataset.controle ?? "";
    const faixa = faixas.find((f) => f.nome === nome);
    if (faixa) {
      controle.min = String(faixa.minimo);
      controle.max = String(faixa.maximo);
    }
    controle.value = String(sessao.controle(nome));
    const aplica = () => {
      sessao.defineControle(nome, parseInt(controle.value, 10) || 0);
      if (controle.type !== "number" || document.activeElement !== controle)
        controle.value = String(sessao.controle(nome));
    };
    controle.addEventListener("input", aplica);
    controle.addEventListener("change", () => {
      aplica();
      controle.value = String(sessao.controle(nome));
    });
  }
  const timeout = elemento<HTMLInputElement>("TimeOutEdit");
  timeout.value = sessao.timeout();
  timeout.addEventListener("input", () => sessao.defineTimeout(timeout.value));
}

async function inicia(): Promise<void> {
  const modulo = await Tardomil();
  const sessao = new modulo.Sessao();
  const memo = elemento<HTMLTextAreaElement>("Memo1");
  const avisoTexto = elemento<HTMLElement>("aviso-texto");
  const avisoLink = elemento<HTMLElement>("aviso-link");
  const proximo = elemento<HTMLButtonElement>("BtnProximo");
  let rodando = false;

  const modo = () =>
    (document.querySelector<HTMLInputElement>("input[name=modo]:checked")?.value ?? "mover") as
      "mover" | "velocidade" | "adicionar" | "remover";
  const campo = new Campo(elemento<HTMLCanvasElement>("campo"), sessao, modo, () => {
    memo.value = sessao.texto();
    avisoTexto.textContent = "";
  });
  const inspetor = new PainelInspetor(sessao.inspetor());
  const mostraCampo = () => {
    campo.desenha();
    inspetor.atualiza();
  };
  const redesenha = () => {
    avisoTexto.textContent = sessao.redesenha();
    mostraCampo();
  };
  const roda = async () => {
    if (rodando) return;
    rodando = true;
    await conduz(sessao, mostraCampo, (esperando) => (proximo.disabled = !esperando));
    rodando = false;
  };
  const botaoInspetor = elemento<HTMLButtonElement>("BtnInspetor");
  const alternaInspetor = () => {
    const painel = elemento("inspetor");
    painel.hidden = !painel.hidden;
    botaoInspetor.setAttribute("aria-expanded", String(!painel.hidden));
    if (!painel.hidden) {
      inspetor.atualiza();
      painel.scrollIntoView();
      elemento("buscas").focus();
    }
  };
  botaoInspetor.addEventListener("click", alternaInspetor);
  document.addEventListener("keydown", (e) => {
    if (e.key === "F2") {
      e.preventDefault();
      alternaInspetor();
    }
  });
  const abre = async (bytes: Uint8Array) => {
    if (!sessao.abreArquivo(bytes)) return;
    memo.value = sessao.texto();
    avisoTexto.textContent = "";
    await roda();
  };
  const avisaNoLink = (texto: string) => {
    avisoLink.textContent = texto;
    avisoLink.hidden = false;
  };

  const link = sessao.abreLink(location.search);
  if ("erro" in link) avisaNoLink(link.erro);
  else if (link.cena !== null) memo.value = link.cena;
  const faixas = modulo.Sessao.controles();
  preparaControles(sessao, faixas);
  preparaDialogos();
  if (memo.value !== "") {
    sessao.defineTexto(memo.value);
    redesenha();
  } else {
    campo.desenha();
  }

  memo.addEventListener("input", () => {
    sessao.defineTexto(memo.value);
    redesenha();
  });
  elemento("BStart").addEventListener("click", () => {
    sessao.defineTexto(memo.value);
    if (sessao.iniciarSimulacao()) void roda();
  });
  elemento("BtnSalvar").addEventListener("click", () => {
    sessao.defineTexto(memo.value);
    avisoTexto.textContent = "";
    if (sessao.atualizarCampo()) void roda();
  });
  elemento("BtnFim").addEventListener("click", () => sessao.fimDeJogo());
  proximo.addEventListener("click", confirmaMensagem);

  const arquivo = elemento<HTMLInputElement>("arquivo");
  elemento("BtnAbrir").addEventListener("click", () => arquivo.click());
  arquivo.addEventListener("change", async () => {
    const escolhido = arquivo.files?.[0];
    arquivo.value = "";
    if (!escolhido) return;
    if (escolhido.size > LIMITE_DO_ARQUIVO) {
      await mostraMensagem("O arquivo tem mais de 1 MB e não foi aberto: não é uma configuração do Tardomil.", true);
      return;
    }
    await abre(new Uint8Array(await escolhido.arrayBuffer()));
  });
  elemento("Button1").addEventListener("click", async () => {
    const conteudo = sessao.arquivoParaSalvar(memo.value);
    if (!conteudo.bytes) {
      await mostraMensagem(conteudo.erro ?? "", true);
      return;
    }
    const endereco = URL.createObjectURL(new Blob([conteudo.bytes], { type: "text/plain" }));
    const ancora = document.createElement("a");
    ancora.href = endereco;
    ancora.download = "configuracao.txt";
    ancora.click();
    setTimeout(() => URL.revokeObjectURL(endereco), 1000);
  });

  const exemplos = elemento<HTMLSelectElement>("exemplos");
  exemplos.addEventListener("change", async () => {
    const nome = exemplos.value;
    if (!nome) return;
    const resposta = await fetch("examples/" + encodeURIComponent(nome));
    if (!resposta.ok) {
      await mostraMensagem("Cannot open file " + nome, true);
      return;
    }
    await abre(new Uint8Array(await resposta.arrayBuffer()));
  });

  elemento("BtnLink").addEventListener("click", () => {
    const link = sessao.link(location.origin + location.pathname, memo.value);
    const campoDoLink = elemento<HTMLInputElement>("link");
    if ("erro" in link) {
      campoDoLink.value = "";
      avisaNoLink(link.erro);
      return;
    }
    campoDoLink.value = link.endereco;
    campoDoLink.select();
    navigator.clipboard?.writeText(link.endereco).catch(() => undefined);
  });

  window.tardomil = {
    eventos: () => sessao.eventos(),
    traco: () => sessao.traco(),
    emCurso: () => rodando,
    controles: () => faixas,
    // From the start of the page's loading, as the browser counts it.
    primeiroCampoMs: performance.now(),
  };
  document.body.dataset.pronto = "sim";
}

void inicia();
