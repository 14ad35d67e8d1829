// SPDX-License-Identifier: GPL-3.0-or-later
// The page: loads the core, shows its field and controls, and forwards every input
// to it. Whatever comes from a link or a file is set as text, never as markup.
import Tardomil from "./tardomil_pagina.js";
import type { FaixaDoControle, Sessao } from "./tardomil_pagina.js";
import { preparaApresentacao } from "./apresentacao.js";
import { Campo, type Modo } from "./campo.js";
import { conduz } from "./conducao.js";
import { confirmaMensagem, mostraMensagem, preparaDialogos } from "./dialogos.js";
import { preparaExemplos } from "./exemplos.js";
import { PainelExercicios } from "./exercicios.js";
import { aoMudarDeIdioma, preparaIdioma, t } from "./idioma.js";
import { PainelInspetor } from "./inspetor.js";
import { preparaImagens } from "./imagens.js";
import { guardaOSite } from "./offline.js";
import { PinturaDoInspetor } from "./pintura_inspetor.js";
import { preparaPlanejamento } from "./planejamento.js";
import { ehQuedaDoNucleo, reinicia, retomada, vigiaONucleo } from "./reinicio.js";

declare global {
  interface Window {
    tardomil: {
      eventos(): string;
      traco(): string;
      emCurso(): boolean;
      controles(): FaixaDoControle[];
      // The field as SVG: at the end of that cycle of the latest match, or as it stands.
      imagemSvg(ciclo?: number): string;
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

// A box checked by the core rather than by a click (an example's options, the
// goalkeeper put on the field) shows as checked.
function mostraCaixas(sessao: Sessao): void {
  for (const caixa of document.querySelectorAll<HTMLInputElement>("input[data-caixa]"))
    caixa.checked = sessao.caixa(caixa.dataset.caixa ?? "");
}

// The notes on the text, in a list beside it; aviso marks those that break a match.
function mostraNotas(sessao: Sessao): void {
  const lista = elemento<HTMLUListElement>("notas-texto");
  lista.replaceChildren(
    ...sessao.notas().map(({ aviso, texto }) => {
      const item = document.createElement("li");
      item.textContent = texto;
      if (aviso) item.className = "aviso";
      return item;
    }),
  );
}

async function inicia(): Promise<void> {
  const modulo = await Tardomil({ onAbort: () => setTimeout(reinicia) });
  preparaIdioma(modulo);
  const sessao = new modulo.Sessao();
  const memo = elemento<HTMLTextAreaElement>("Memo1");
  const avisoTexto = elemento<HTMLElement>("aviso-texto");
  const avisoLink = elemento<HTMLElement>("aviso-link");
  const proximo = elemento<HTMLButtonElement>("BtnProximo");
  const desfazer = elemento<HTMLButtonElement>("BtnDesfazer");
  const refazer = elemento<HTMLButtonElement>("BtnRefazer");
  let rodando = false;

  // What stands beside the text: why it is wrong, and the notes on it.
  const mostraAvisos = () => {
    avisoTexto.textContent = sessao.aviso();
    mostraNotas(sessao);
    desfazer.disabled = !sessao.podeDesfazer();
    refazer.disabled = !sessao.podeRefazer();
  };
  // The text the core holds, in the text area and in the copy that prints.
  const mostraTexto = () => {
    memo.value = sessao.texto();
    elemento("texto-impresso").textContent = memo.value;
    mostraAvisos();
  };
  // Said again, so that a screen reader hears it when a click changed nothing.
  const repeteNotas = () => {
    elemento("notas-texto").replaceChildren();
    setTimeout(() => mostraNotas(sessao), 100);
  };

  const modo = () =>
    (document.querySelector<HTMLInputElement>("input[name=modo]:checked")?.value ?? "mover") as Modo;
  // After an edit on the field (done or refused): the text, the boxes, the field.
  const campo = new Campo(modulo, elemento<HTMLCanvasElement>("campo"), sessao, modo, () => {
    mostraTexto();
    mostraCaixas(sessao);
    mostraCampo();
  });
  const pintura = new PinturaDoInspetor(modulo);
  const inspetor = new PainelInspetor(modulo, sessao.inspetor(), pintura);
  const exercicios = new PainelExercicios(modulo, sessao, pintura);
  const descricao = elemento<HTMLElement>("descricao-campo");
  function mostraCampo() {
    if (campo.desenha()) descricao.textContent = sessao.descricaoDoCampo();
    inspetor.atualiza();
  }
  const redesenha = () => {
    sessao.redesenha();
    mostraAvisos();
    mostraCampo();
  };
  const roda = async () => {
    if (rodando) return;
    rodando = true;
    try {
      await conduz(modulo, sessao, mostraCampo, (esperando) => (proximo.disabled = !esperando));
    } catch (erro) {
      if (!ehQuedaDoNucleo(erro)) throw erro;
      reinicia();
      return;
    }
    rodando = false;
    mostraAvisos();
  };
  const botaoInspetor = elemento<HTMLButtonElement>("BtnInspetor");
  const alternaInspetor = () => {
    const painel = elemento("inspetor");
    painel.hidden = !painel.hidden;
    botaoInspetor.setAttribute("aria-expanded", String(!painel.hidden));
    if (!painel.hidden) {
      inspetor.atualiza();
      // Beside the field on a wide screen; under it, it is brought into view.
      const topo = painel.getBoundingClientRect().top;
      if (topo < 0 || topo > innerHeight / 2) painel.scrollIntoView();
      inspetor.foca();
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
    mostraTexto();
    await roda();
  };
  const avisaNoLink = (texto: string) => {
    avisoLink.textContent = texto;
    avisoLink.hidden = false;
  };

  // A link to an exercise opens it in its panel; any other link sets the scene and options.
  const linkDeExercicio = modulo.ExercicioWeb.ehLinkDeExercicio(location.search);
  const link = linkDeExercicio ? null : sessao.abreLink(location.search);
  if (link?.erro) avisaNoLink(link.erro);
  else if (link && link.cena !== null) memo.value = link.cena;
  const anterior = retomada();
  if (anterior) {
    for (const [nome, marcada] of Object.entries(anterior.caixas)) sessao.defineCaixa(nome, marcada);
    for (const [nome, posicao] of Object.entries(anterior.controles)) sessao.defineControle(nome, posicao);
    sessao.defineTimeout(anterior.timeout);
    const p = anterior.planejamento;
    if (p.expressao !== "") sessao.escreveExpressao(p.expressao);
    sessao.escolheHeuristica(p.heuristica);
    sessao.escolhePlanejador(p.planejador);
    sessao.escolheDesempate(p.desempate);
    memo.value = anterior.texto;
  }
  const faixas = modulo.Sessao.controles();
  preparaControles(sessao, faixas);
  preparaPlanejamento(sessao, () => inspetor.planejamentoMudou());
  preparaDialogos();
  preparaApresentacao();
  if (memo.value !== "") {
    sessao.defineTexto(memo.value);
    redesenha();
  } else {
    mostraAvisos();
    mostraCampo();
  }
  elemento("texto-impresso").textContent = memo.value;
  if (anterior) void mostraMensagem(modulo.Sessao.textoNucleoReiniciado(), true);

  memo.addEventListener("input", () => {
    sessao.defineTexto(memo.value);
    elemento("texto-impresso").textContent = memo.value;
    redesenha();
  });
  elemento("BStart").addEventListener("click", () => {
    sessao.defineTexto(memo.value);
    repeteNotas();
    if (sessao.iniciarSimulacao()) void roda();
  });
  elemento("BtnSalvar").addEventListener("click", () => {
    sessao.defineTexto(memo.value);
    repeteNotas();
    if (sessao.atualizarCampo()) void roda();
  });

  // The undo history is the core's: the text area's own is left aside.
  const desfazOuRefaz = (refaz: boolean) => {
    if (refaz ? sessao.refaz() : sessao.desfaz()) {
      mostraTexto();
      mostraCampo();
    }
  };
  desfazer.addEventListener("click", () => desfazOuRefaz(false));
  refazer.addEventListener("click", () => desfazOuRefaz(true));
  document.addEventListener("keydown", (e) => {
    // A single-line field keeps its own undo.
    if (!(e.ctrlKey || e.metaKey) || e.altKey || e.target instanceof HTMLInputElement) return;
    const tecla = e.key.toLowerCase();
    if (tecla !== "z" && tecla !== "y") return;
    e.preventDefault();
    desfazOuRefaz(tecla === "y" || e.shiftKey);
  });
  elemento("BtnLimpar").addEventListener("click", () => {
    sessao.limpa();
    mostraTexto();
    mostraCampo();
  });
  elemento("BtnFim").addEventListener("click", () => sessao.fimDeJogo());
  elemento("BtnExercicios").addEventListener("click", () => exercicios.alterna());
  elemento("BtnCriarExercicio").addEventListener("click", () => exercicios.criaDoInspetor());
  if (linkDeExercicio) exercicios.abreLink(location.search);
  proximo.addEventListener("click", () => confirmaMensagem("comando"));

  const arquivo = elemento<HTMLInputElement>("arquivo");
  elemento("BtnAbrir").addEventListener("click", () => arquivo.click());
  arquivo.addEventListener("change", async () => {
    const escolhido = arquivo.files?.[0];
    arquivo.value = "";
    if (!escolhido) return;
    if (escolhido.size > LIMITE_DO_ARQUIVO) {
      await mostraMensagem(t("O arquivo tem mais de 1 MB e não foi aberto: não é uma configuração do Tardomil."), true);
      return;
    }
    await abre(new Uint8Array(await escolhido.arrayBuffer()));
  });
  elemento("Button1").addEventListener("click", async () => {
    const bytes = sessao.arquivoParaSalvar(memo.value);
    if (!bytes) {
      await mostraMensagem(modulo.Sessao.textoNaoCabeEmArquivo(), true);
      return;
    }
    const endereco = URL.createObjectURL(new Blob([bytes], { type: "text/plain" }));
    const ancora = document.createElement("a");
    ancora.href = endereco;
    ancora.download = "configuracao.txt";
    ancora.click();
    setTimeout(() => URL.revokeObjectURL(endereco), 1000);
  });

  preparaExemplos(modulo, async (arquivo, bytes) => {
    if (!sessao.abreExemplo(arquivo, bytes)) return;
    mostraCaixas(sessao);
    mostraTexto();
    await roda();
  });

  const campoDoLink = elemento<HTMLInputElement>("link");
  // The link as the core writes it, with the language when it is not Portuguese.
  const escreveLink = () => {
    const link = sessao.link(location.origin + location.pathname, memo.value);
    campoDoLink.value = link.endereco;
    if (link.erro) avisaNoLink(link.erro);
    return link.endereco;
  };
  elemento("BtnLink").addEventListener("click", () => {
    const endereco = escreveLink();
    if (!endereco) return;
    campoDoLink.select();
    navigator.clipboard?.writeText(endereco).catch(() => undefined);
  });
  // What the core and the page have drawn, in the language just chosen.
  aoMudarDeIdioma(() => {
    mostraAvisos();
    descricao.textContent = sessao.descricaoDoCampo();
    if (campoDoLink.value) escreveLink();
  });

  preparaImagens(modulo, sessao, () => rodando);
  window.tardomil = {
    eventos: () => sessao.eventos(),
    traco: () => sessao.traco(),
    emCurso: () => rodando,
    controles: () => faixas,
    imagemSvg: (ciclo?: number) =>
      ciclo === undefined ? modulo.imagemDoCampo(sessao) : modulo.imagemDoCiclo(sessao, ciclo),
    // From the start of the page's loading, as the browser counts it.
    primeiroCampoMs: performance.now(),
  };
  elemento<HTMLFieldSetElement>("controles").disabled = false;
  elemento("carregando").textContent = "";
  document.body.dataset.pronto = "sim";
}

guardaOSite();
vigiaONucleo();
inicia().catch((erro: unknown) => {
  // Without its core the page can do nothing: it says so instead of looking ready.
  if (ehQuedaDoNucleo(erro)) return reinicia();
  // Without the core there is no catalog either: the page says it in Portuguese.
  elemento("carregando").textContent =
    t("O núcleo do Tardomil não pôde ser carregado (sem conexão com o site?). Recarregue a página.");
  throw erro;
});
