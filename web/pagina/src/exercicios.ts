// SPDX-License-Identifier: GPL-3.0-or-later
// "Exercícios": an exercise opened from a file, a link or the inspector's "Criar
// exercício", asked question by question over its match as the core's session says:
// the question, the field where it stands, the answer of its kind, what the learner is
// told (at once in practice, at the end in a test), the score, and the result file
// with its gradebook row to download. Every sentence shown is the core's; the page's
// own words are in its markup.
import { CampoDoExercicio } from "./campo_exercicio.js";
import { mostraMensagem } from "./dialogos.js";
import { aoMudarDeIdioma } from "./idioma.js";
import { baixa } from "./imagens.js";
import { PinturaDoInspetor } from "./pintura_inspetor.js";
import type { ExercicioWeb, ModuloTardomil, QuestaoPreparada, Sessao, SessaoExercicio } from "./tardomil_pagina.js";

const elemento = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

// The answer's parts, one shown for each kind of question.
const PARTES_DA_RESPOSTA = ["resposta-celula", "resposta-valor", "resposta-alternativas", "resposta-partida"];

export class PainelExercicios {
  private readonly exercicio: ExercicioWeb;
  private sessao: SessaoExercicio | null = null;
  private readonly campo: CampoDoExercicio;

  constructor(private readonly modulo: ModuloTardomil, private readonly sessaoWeb: Sessao, pintura: PinturaDoInspetor) {
    this.exercicio = new modulo.ExercicioWeb();
    this.campo = new CampoDoExercicio(modulo, pintura, sessaoWeb.inspetor(),
      (celula, t) => this.responde({ x: celula.x, y: celula.y, t }));

    const arquivo = elemento<HTMLInputElement>("arquivo-exercicio");
    elemento("BtnAbrirExercicio").addEventListener("click", () => arquivo.click());
    arquivo.addEventListener("change", async () => {
      const escolhido = arquivo.files?.[0];
      arquivo.value = "";
      // What passes the limit is not read whole: the core refuses it by its size.
      if (escolhido) this.abre(this.exercicio.abreTexto(
        await escolhido.slice(0, modulo.TAMANHO_MAXIMO_DO_EXERCICIO + 1).text()));
    });
    elemento("BtnLinkExercicio").addEventListener("click", () => this.copiaLink());
    elemento("BtnBaixarExercicio").addEventListener("click", () =>
      baixa(new Blob([this.exercicio.json()], { type: "application/json" }), this.exercicio.arquivoDoExercicio()));
    const nome = elemento<HTMLInputElement>("nome-aluno");
    elemento("BtnNome").addEventListener("click", () => this.defineNome(nome.value));
    // Enter acts here, and not again on the button that takes the focus after it.
    const aoEnter = (entrada: HTMLInputElement, acao: () => void) => entrada.addEventListener("keydown", (e) => {
      if (e.key !== "Enter") return;
      e.preventDefault();
      acao();
    });
    aoEnter(nome, () => this.defineNome(nome.value));

    elemento("BtnResponderCelula").addEventListener("click", () => {
      const escolhida = this.campo.escolhida();
      if (escolhida) this.responde({ ...escolhida.celula, t: escolhida.tempo });
      else this.campo.foca();
    });
    const valor = elemento<HTMLInputElement>("valor-resposta");
    const respondeValor = () => {
      const numero = modulo.leNumeroDigitado(valor.value);
      if (numero === null) this.avisa(modulo.ExercicioWeb.textoNumeroIlegivel());
      else this.responde({ valor: numero });
    };
    elemento("BtnResponderValor").addEventListener("click", respondeValor);
    aoEnter(valor, respondeValor);
    elemento("BtnResponderPartida").addEventListener("click", () => {
      const gol = document.querySelector<HTMLInputElement>("input[name=gol]:checked")?.value;
      const ciclo = elemento<HTMLInputElement>("ciclo-resposta").value;
      this.responde(gol === "nao" ? { gol: false } : { gol: gol === "sim", ciclo: ciclo === "" ? null : Number(ciclo) });
    });
    elemento("BtnProximaQuestao").addEventListener("click", () => {
      this.sessao?.proxima();
      this.mostraQuestao();
    });
    elemento("BtnBaixarResultado").addEventListener("click", () => this.baixaResultado(false));
    elemento("BtnBaixarCsv").addEventListener("click", () => this.baixaResultado(true));
    // Another language: the question, what the learner was told and the score said again
    // where the learner stands, and the field's descriptions with them.
    aoMudarDeIdioma(() => {
      if (!this.sessao) return;
      this.sessao.retraduz();
      this.exercicio.inspetor().idiomaMudou();
      this.mostraQuestao();
    });
  }

  aberto(): boolean {
    return !elemento("exercicios").hidden;
  }

  // Shows or hides the panel; true when shown.
  alterna(mostra = !this.aberto()): boolean {
    elemento("exercicios").hidden = !mostra;
    elemento("BtnExercicios").setAttribute("aria-expanded", String(mostra));
    if (mostra) elemento("exercicios").scrollIntoView();
    return mostra;
  }

  // ?exercicio=... : the exercise at once, or the core's reason in the page's messages.
  abreLink(consulta: string): void {
    this.abre(this.exercicio.abreLink(consulta));
  }

  // "Criar exercício": of the search and the pick the page's inspector stands at.
  criaDoInspetor(): void {
    this.abre(this.exercicio.cria(this.sessaoWeb));
  }

  private abre(erro: string): void {
    if (erro !== "") {
      void mostraMensagem(erro, true);
      return;
    }
    this.sessao = this.exercicio.sessao();
    this.campo.poeModelo(this.exercicio.inspetor());
    elemento("exercicio-aberto").hidden = false;
    elemento("sem-exercicio").hidden = true;
    for (const id of ["BtnLinkExercicio", "BtnBaixarExercicio"]) elemento<HTMLButtonElement>(id).disabled = false;
    elemento<HTMLInputElement>("link-exercicio").value = "";
    const nome = elemento<HTMLInputElement>("nome-aluno");
    if (nome.value.trim() !== "") this.defineNome(nome.value);
    this.alterna(true);
    this.mostraQuestao();
  }

  private copiaLink(): void {
    const link = this.exercicio.link(location.origin + location.pathname);
    const campo = elemento<HTMLInputElement>("link-exercicio");
    campo.value = link.endereco;
    if (link.erro !== "") {
      void mostraMensagem(link.erro, true);
      return;
    }
    campo.select();
    navigator.clipboard?.writeText(link.endereco).catch(() => undefined);
  }

  private defineNome(nome: string): void {
    if (!this.sessao) return;
    elemento("aviso-nome").textContent = this.sessao.defineNome(nome);
    this.mostraBaixar();
  }

  private avisa(texto: string): void {
    elemento("aviso-resposta").textContent = texto;
  }

  private responde(resposta: object): void {
    if (!this.sessao) return;
    const erro = this.sessao.responde(JSON.stringify(resposta), Date.now());
    this.avisa(erro);
    if (erro === "") this.mostraQuestao();
  }

  private mostraQuestao(): void {
    const s = this.sessao;
    if (!s) return;
    const terminada = s.terminada();
    elemento("exercicio-pergunta").hidden = terminada;
    elemento("exercicio-responde").hidden = terminada;
    elemento("exercicio-final").hidden = !terminada;
    if (terminada) return this.mostraFinal(s);
    const atual = s.atual();
    const questao = s.questao(atual);
    const respondida = s.respondida(atual);
    const correcao = s.correcao(atual);
    elemento("cabecalho-questao").textContent = s.cabecalho();
    elemento("placar-parcial").textContent = s.textoDoPlacar();
    elemento("enunciado").textContent = questao.enunciado;
    this.mostraResposta(questao, respondida);
    elemento("resposta-guardada").hidden = !respondida || correcao !== null;
    const frase = elemento("frase-correcao");
    frase.textContent = correcao?.frase ?? "";
    frase.className = correcao ? (correcao.certa ? "certa" : "errada") : "";
    this.campo.mostra(correcao ? correcao.vista : questao.vista);
    if (respondida) elemento("BtnProximaQuestao").focus({ preventScroll: true });
  }

  // The part of the answer that the question's kind asks for, closed once answered.
  private mostraResposta(questao: QuestaoPreparada, respondida: boolean): void {
    const T = this.modulo.TipoQuestao;
    const tipo = questao.questao.tipo;
    const parte = tipo === T.ProximaEscolha ? "resposta-celula" : tipo === T.Valor ? "resposta-valor"
      : tipo === T.Partida ? "resposta-partida" : "resposta-alternativas";
    for (const id of PARTES_DA_RESPOSTA) elemento(id).hidden = id !== parte;
    // Once answered, what was answered is in the grading (or kept, in a test).
    elemento("resposta").hidden = respondida;
    if (!respondida) {
      elemento<HTMLInputElement>("valor-resposta").value = "";
      elemento<HTMLInputElement>("ciclo-resposta").value = "";
      for (const radio of document.querySelectorAll<HTMLInputElement>("input[name=gol]")) radio.checked = false;
    }
    const comoTermina = tipo === T.ComoTermina;
    elemento("resposta-alternativas").replaceChildren(...questao.alternativas.map(({ chave, texto }) => {
      const botao = document.createElement("button");
      botao.type = "button";
      botao.textContent = texto;
      botao.addEventListener("click", () =>
        this.responde(comoTermina ? { alternativa: Number(chave) } : { destino: chave }));
      return botao;
    }));
  }

  // The score, and each question with what the learner is told of it; a click on one
  // shows its reason on the field.
  private mostraFinal(s: SessaoExercicio): void {
    elemento("placar-final").textContent = s.textoDoPlacar();
    const itens = Array.from({ length: s.numQuestoes() }, (_, i) => {
      const item = document.createElement("li");
      const enunciado = document.createElement("p");
      enunciado.textContent = s.questao(i).enunciado;
      const correcao = s.correcao(i);
      const botao = document.createElement("button");
      botao.type = "button";
      botao.className = correcao?.certa ? "certa" : "errada";
      botao.textContent = correcao?.frase ?? "";
      botao.addEventListener("click", () => {
        if (correcao) this.campo.mostra(correcao.vista);
        for (const outro of elemento("lista-correcoes").querySelectorAll("button"))
          outro.setAttribute("aria-pressed", String(outro === botao));
      });
      botao.setAttribute("aria-pressed", String(i === 0));
      item.append(enunciado, botao);
      return item;
    });
    elemento("lista-correcoes").replaceChildren(...itens);
    const primeira = s.numQuestoes() > 0 ? s.correcao(0) : null;
    if (primeira) this.campo.mostra(primeira.vista);
    this.mostraBaixar();
  }

  private mostraBaixar(): void {
    const pronto = this.sessao !== null && this.sessao.resultadoJson() !== "";
    for (const id of ["BtnBaixarResultado", "BtnBaixarCsv"]) elemento<HTMLButtonElement>(id).disabled = !pronto;
    elemento("falta-nome").hidden = pronto;
  }

  private baixaResultado(csv: boolean): void {
    const s = this.sessao;
    if (!s) return;
    if (csv) baixa(new Blob([this.exercicio.csv()], { type: "text/csv" }), this.exercicio.arquivoDaLinha());
    else baixa(new Blob([s.resultadoJson()], { type: "application/json" }), this.exercicio.arquivoDoResultado());
  }
}
