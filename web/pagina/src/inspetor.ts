// SPDX-License-Identifier: GPL-3.0-or-later
// The search inspector: draws what the core's inspector model says of the latest
// match, as the desktop window does, and forwards the learner's choices (search, pick,
// layer, the player's buttons and keys, the described cell) to it. The model's player
// says how long to wait between picks; the page waits and ticks it, and redraws what
// the model says has changed.
//
// Keys: wherever the focus is in the inspector, but on a slider, a box or the table of
// searches (whose ↑ ↓ move its row), ← → Home End, space and ↑ ↓ are the player's; on
// the field, Shift and an arrow move the described cell instead.
import { CampoDoInspetor } from "./campo_inspetor.js";
import { VistaComparar } from "./comparar.js";
import { GraficoDasBuscas } from "./grafico_inspetor.js";
import { aoMudarDeIdioma, t } from "./idioma.js";
import { montaLegenda } from "./legenda_inspetor.js";
import type { PinturaDoInspetor } from "./pintura_inspetor.js";
import type { Celula, ComandoDoReprodutor, Inspetor, ModuloTardomil } from "./tardomil_pagina.js";

const elemento = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;
const PASSO_DO_ZOOM = 1.5;

const celulaEmTexto = (c: Celula) => `(${c.x}, ${c.y})`;

// A table's body made anew from rows of texts, each row with a class.
function preencheTabela(id: string, linhas: { textos: (string | number)[]; classe?: string }[]): void {
  elemento(id).querySelector("tbody")?.replaceChildren(...linhas.map(({ textos, classe }) => linha(textos, classe)));
}

function linha(textos: (string | number)[], classe?: string): HTMLTableRowElement {
  const tr = document.createElement("tr");
  if (classe) tr.className = classe;
  for (const texto of textos) {
    const td = document.createElement("td");
    td.textContent = String(texto);
    tr.append(td);
  }
  return tr;
}

export class PainelInspetor {
  private relogio: number | null = null;
  private readonly comparar: VistaComparar;
  private readonly grafico: GraficoDasBuscas;
  private readonly campo: CampoDoInspetor;

  constructor(private readonly modulo: ModuloTardomil, private readonly modelo: Inspetor, pintura: PinturaDoInspetor) {
    this.comparar = new VistaComparar(modulo, modelo, pintura, elemento("comparar"));
    this.grafico = new GraficoDasBuscas(modulo, modelo, elemento("grafico"), (busca) =>
      this.faz((m) => m.escolheBusca(busca)));
    this.campo = new CampoDoInspetor(modelo, pintura, elemento("campo-inspetor"), elemento("dica-celula"),
      ({ x, y }) => this.faz((m) => m.apontaCelula(x, y)));
    montaLegenda(modulo, pintura, elemento("legenda-inspetor"));
    aoMudarDeIdioma(() => {
      this.modelo.idiomaMudou();
      montaLegenda(modulo, pintura, elemento("legenda-inspetor"));
      this.rotulaVelocidades();
      this.redesenhaTudo();
    });

    const botaoComparar = elemento("BtnComparar");
    botaoComparar.addEventListener("click", () => {
      botaoComparar.setAttribute("aria-expanded", String(this.comparar.alterna()));
      this.comparar.mostra();
    });
    elemento("BtnProximoAchado").addEventListener("click", () => this.faz((m) => m.proximoAchado()));
    elemento("buscas").addEventListener("click", (e) => {
      const tr = (e.target as HTMLElement).closest("tr");
      if (tr && tr.parentElement?.tagName === "TBODY") this.faz((m) => m.escolheBusca(tr.sectionRowIndex));
    });
    const C = modulo.ComandoDoReprodutor;
    const comandos: [string, ComandoDoReprodutor][] = [
      ["primeira", C.Primeira], ["anterior", C.Anterior], ["tocar", C.Reproduz], ["proxima", C.Proxima],
      ["ultima", C.Ultima], ["BtnProximaRecusa", C.ProximaRecusa], ["BtnProximaCamada", C.ProximaCamada],
      ["BtnPai", C.Pai]];
    for (const [id, comando] of comandos)
      elemento(id).addEventListener("click", () => this.faz((m) => m.executa(comando)));
    const caixa = (id: string, acao: (marcada: boolean) => void) => {
      const entrada = elemento<HTMLInputElement>(id);
      entrada.addEventListener("change", () => acao(entrada.checked));
    };
    caixa("CBCalor", (calor) => this.campo.mostraCalor(calor));
    caixa("CBRotaFinal", (mostra) => this.faz((m) => m.mostraRotaFinal(mostra)));
    caixa("CBFixarCamada", (fixa) => this.faz((m) => m.fixaCamada(fixa)));
    const deslizante = (id: string, acao: (m: Inspetor, valor: number) => void) => {
      const entrada = elemento<HTMLInputElement>(id);
      entrada.addEventListener("input", () => this.faz((m) => acao(m, Number(entrada.value))));
      return entrada;
    };
    deslizante("escolha", (m, v) => m.escolhePasso(v));
    deslizante("tempo", (m, v) => m.escolheTempo(v));
    const velocidade = deslizante("velocidade-tocar", (m, v) => m.poeVelocidade(v));
    velocidade.min = String(modulo.VELOCIDADE_MINIMA);
    velocidade.max = String(modulo.ATE_O_FIM);
    this.rotulaVelocidades();
    elemento("zoom-mais").addEventListener("click", () => this.campo.aproxima(PASSO_DO_ZOOM));
    elemento("zoom-menos").addEventListener("click", () => this.campo.aproxima(1 / PASSO_DO_ZOOM));
    elemento("zoom-ajustar").addEventListener("click", () => this.campo.ajusta());
    elemento("inspetor").addEventListener("keydown", (e) => this.tecla(e));
  }

  private rotulaVelocidades(): void {
    const { Reprodutor, VELOCIDADE_MINIMA, ATE_O_FIM } = this.modulo;
    elemento("velocidade-minima").textContent = Reprodutor.rotuloDe(VELOCIDADE_MINIMA);
    elemento("velocidade-maxima").textContent = Reprodutor.rotuloDe(ATE_O_FIM);
  }

  // Every text drawn again, as after a change of language, whatever the model says
  // has changed.
  private redesenhaTudo(): void {
    this.mostraBuscas();
    this.mostraBusca();
    this.marcaALinhaEscolhida();
    this.grafico.sincroniza();
    this.mostraEscolha();
    this.mostraCamada();
    elemento("resumo-camada").textContent = this.modelo.resumoDaCamada();
    this.campo.atualiza();
    elemento("celula-inspetor").textContent = this.modelo.descricaoDaApontada();
    this.mostraReproducao();
    this.comparar.esquece();
    this.comparar.mostra();
  }

  aberto(): boolean {
    return !elemento("inspetor").hidden;
  }

  // The player's keys work at once: the field takes the focus.
  foca(): void {
    elemento("campo-inspetor").focus({ preventScroll: true });
  }

  // The record grew or changed: catch up, and redraw while shown.
  atualiza(): void {
    this.modelo.registroMudou();
    this.comparar.esquece();
    if (this.aberto()) this.mostra();
  }

  // "Planejamento" changed: the header, and "Comparar" with the expression typed.
  planejamentoMudou(): void {
    this.comparar.esquece();
    this.mostra();
  }

  private tecla(e: KeyboardEvent): void {
    const alvo = e.target as HTMLElement;
    if (alvo instanceof HTMLInputElement || e.ctrlKey || e.altKey || e.metaKey) return;
    if (alvo.closest("#rolagem-buscas")) {
      const passo = { ArrowUp: -1, ArrowDown: 1 }[e.key];
      if (passo === undefined) return;
      e.preventDefault();
      const busca = Math.min(Math.max(this.modelo.buscaEscolhida() + passo, 0), this.modelo.numBuscas() - 1);
      this.faz((m) => m.escolheBusca(busca));
      return;
    }
    const noCampo = alvo.id === "campo-inspetor";
    if (e.shiftKey && !noCampo) return;
    if (!this.modelo.tecla(e.key, e.shiftKey)) return;
    e.preventDefault();
    this.mostra();
  }

  private faz(acao: (m: Inspetor) => void): void {
    acao(this.modelo);
    this.mostra();
  }

  // Waits what the player says, less what drawing the last pick took, so that the
  // picks come at the speed chosen; a hidden inspector pauses instead of playing on.
  private arma(gasto = 0): void {
    if (this.relogio !== null) clearTimeout(this.relogio);
    this.relogio = null;
    const reprodutor = this.modelo.reprodutor();
    if (!reprodutor.reproduzindo()) return;
    this.relogio = window.setTimeout(() => {
      this.relogio = null;
      const inicio = performance.now();
      this.faz((m) => (this.aberto() ? m.tique() : m.executa(this.modulo.ComandoDoReprodutor.Pausa)));
      this.arma(performance.now() - inicio);
    }, Math.max(0, reprodutor.intervalo() - gasto));
  }

  // Only what the model says has changed since it was last drawn.
  mostra(): void {
    const m = this.modelo;
    const mudancas = m.tomaMudancas();
    if (mudancas.buscas) this.mostraBuscas();
    if (mudancas.busca) this.mostraBusca();
    if (mudancas.buscas || mudancas.busca) {
      this.marcaALinhaEscolhida();
      this.grafico.sincroniza();
    }
    if (mudancas.escolha) this.mostraEscolha();
    if (mudancas.camada) this.mostraCamada();
    if (mudancas.camada || mudancas.marcas) elemento("resumo-camada").textContent = m.resumoDaCamada();
    if (mudancas.marcas) {
      this.campo.atualiza();
      elemento("celula-inspetor").textContent = m.descricaoDaApontada();
    }
    if (mudancas.reproducao) this.mostraReproducao();
  }

  private mostraBuscas(): void {
    const linhas = Array.from({ length: this.modelo.numBuscas() }, (_, i) => {
      const l = this.modelo.linha(i);
      const tr = linha([l.ciclo, l.escolhas, l.desfecho, l.robo, l.abertos],
        l.fim === this.modulo.FimDaBusca.Rota ? undefined : "sem-rota");
      tr.title = l.explicacao;
      return tr;
    });
    elemento("buscas").querySelector("tbody")?.replaceChildren(...linhas);
  }

  // The search's sentence, its refusals, and how far its picks and layers go.
  private mostraBusca(): void {
    const m = this.modelo;
    const busca = m.buscaEscolhida();
    const explicacao = m.explicacao();
    const semRota = busca >= 0 && m.linha(busca).fim !== this.modulo.FimDaBusca.Rota;
    elemento("explicacao").textContent = explicacao;
    elemento("explicacao").classList.toggle("sem-rota", semRota);
    elemento("explicacao-tabela").textContent = busca >= 0 ? explicacao : "";
    preencheTabela("recusas", m.recusas().map((r) => ({ textos: [celulaEmTexto(r.celula), r.vezes, r.motivo] })));
    const escolhas = m.numEscolhas();
    elemento<HTMLFieldSetElement>("botoes-reprodutor").disabled = escolhas === 0;
    elemento<HTMLInputElement>("escolha").max = String(Math.max(escolhas - 1, 0));
    elemento<HTMLInputElement>("tempo").max = String(m.reprodutor().tempoMaximo());
    this.comparar.mostra();
    this.mostraVerificacao();
  }

  // The planner the match played, and the checker's finding and summary.
  private mostraVerificacao(): void {
    const m = this.modelo;
    elemento("planejador-inspetor").textContent = m.planejador();
    const verificacao = m.verificacao();
    elemento<HTMLButtonElement>("BtnProximoAchado").disabled = verificacao.lugares.length === 0;
    elemento("achado").textContent = m.fraseDoAchado();
    elemento("resumo-verificacao").textContent = verificacao.resumo;
  }

  // The chosen search's row marked and brought into the table's view.
  private marcaALinhaEscolhida(): void {
    const busca = this.modelo.buscaEscolhida();
    const corpo = elemento("buscas").querySelector("tbody");
    for (const tr of corpo?.rows ?? []) {
      const escolhida = tr.sectionRowIndex === busca;
      tr.classList.toggle("escolhida", escolhida);
      if (escolhida) tr.setAttribute("aria-current", "true");
      else tr.removeAttribute("aria-current");
    }
    const rolagem = elemento("rolagem-buscas");
    const escolhida = corpo?.rows[busca];
    if (!escolhida) return;
    const topo = escolhida.offsetTop;
    if (topo < rolagem.scrollTop || topo + escolhida.offsetHeight > rolagem.scrollTop + rolagem.clientHeight)
      rolagem.scrollTop = topo - rolagem.clientHeight / 2;
  }

  private mostraEscolha(): void {
    const m = this.modelo;
    elemento<HTMLInputElement>("escolha").value = String(Math.max(m.reprodutor().escolha(), 0));
    elemento("descricao-escolha").textContent = m.numEscolhas() > 0 ? m.descricaoDaEscolha() : "";
    preencheTabela("abertos", m.frenteDosAbertos().map((n) => ({ textos: [n.f, n.g, n.h, celulaEmTexto(n.celula)] })));
    preencheTabela("candidatos", m.candidatos().map((c) => ({
      textos: [celulaEmTexto(c.celula), c.texto], classe: c.mantido ? "mantido" : "sem-rota",
    })));
  }

  private mostraCamada(): void {
    const reprodutor = this.modelo.reprodutor();
    elemento<HTMLInputElement>("tempo").value = String(reprodutor.tempo());
    elemento("rotulo-tempo").textContent = `t = ${reprodutor.tempo()}`;
    elemento<HTMLInputElement>("CBFixarCamada").checked = reprodutor.camadaFixa();
  }

  private mostraReproducao(): void {
    const reprodutor = this.modelo.reprodutor();
    elemento("tocar").textContent = reprodutor.reproduzindo() ? t("Pausar") : t("Reproduzir");
    elemento<HTMLInputElement>("velocidade-tocar").value = String(reprodutor.velocidade());
    elemento("rotulo-velocidade").textContent = reprodutor.rotuloDaVelocidade();
    this.arma();
  }
}
