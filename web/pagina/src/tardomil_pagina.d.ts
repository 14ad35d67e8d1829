// SPDX-License-Identifier: GPL-3.0-or-later
// The WebAssembly module built from web/ligacoes.cpp, web/ligacoes_idioma.cpp,
// web/ligacoes_inspetor.cpp, web/ligacoes_imagens.cpp and web/ligacoes_exercicios.cpp, as the page sees it.
// The test web_ligacoes_node checks
// every declaration here against the module (kind, arity, the fields of what each call
// returns) and every binding of the module against a declaration here.

// A value of one of the core's enums: one of the module's own objects (modulo.FimDaBusca.Rota...),
// compared by identity.
export interface ValorDeEnum { readonly value: number }
export interface TipoDeEspera extends ValorDeEnum {}
export interface TipoEntidade extends ValorDeEnum {}
export interface FimDaBusca extends ValorDeEnum {}
export interface DestinoCandidato extends ValorDeEnum {}
export interface EstadoDoNoh extends ValorDeEnum {}
export interface AmostraDaLegenda extends ValorDeEnum {}
export interface ComandoDoReprodutor extends ValorDeEnum {}
export interface TipoDoAchado extends ValorDeEnum {}
export interface FormaNaCelula extends ValorDeEnum {}
export interface LugarDoTexto extends ValorDeEnum {}
export interface ModoExercicio extends ValorDeEnum {}
export interface TipoQuestao extends ValorDeEnum {}
export interface CampoDoNoh extends ValorDeEnum {}
export interface TipoMarca extends ValorDeEnum {}

export interface Celula { x: number; y: number }

export interface Espera {
  tipo: TipoDeEspera;
  milissegundos: number;
  texto: string;
}

export interface Nota {
  aviso: boolean;
  texto: string;
}

export interface Exemplo {
  arquivo: string;
  titulo: string;
}

export interface Entidade {
  tipo: TipoEntidade;
  linha: number;
}

// An integer control of the window with its range and default.
export interface FaixaDoControle { nome: string; minimo: number; maximo: number; padrao: number }

// A link read: why it was not ("" when it was), and its scene's text, if any.
export interface LinkLido { erro: string; cena: string | null }
// A link written: its address, or why there is none.
export interface LinkEscrito { endereco: string; erro: string }

export interface Sessao {
  defineCaixa(nome: string, marcada: boolean): void;
  caixa(nome: string): boolean;
  defineControle(nome: string, posicao: number): void;
  controle(nome: string): number;
  defineTimeout(texto: string): void;
  timeout(): string;
  defineSemente(semente: number | null): void;
  semente(): number | null;
  defineTexto(texto: string): void;
  texto(): string;
  desfaz(): boolean;
  refaz(): boolean;
  podeDesfazer(): boolean;
  podeRefazer(): boolean;
  limpa(): void;
  campo(): Uint32Array;
  iniciarSimulacao(): boolean;
  atualizarCampo(): boolean;
  abreArquivo(bytes: Uint8Array): boolean;
  abreExemplo(arquivo: string, bytes: Uint8Array): boolean;
  continua(): Espera | null;
  emCurso(): boolean;
  fimDeJogo(): void;
  // The file's bytes; null when a character cannot be held by an 8-bit file.
  arquivoParaSalvar(texto: string): Uint8Array<ArrayBuffer> | null;
  redesenha(): string;
  aviso(): string;
  notas(): Nota[];
  descricaoDoCampo(): string;
  entidadeEm(x: number, y: number): Entidade | null;
  desloca(entidade: Entidade, dx: number, dy: number): boolean;
  adicionaAdversario(x: number, y: number): boolean;
  removeAdversario(entidade: Entidade): boolean;
  defineVelocidade(entidade: Entidade, dx: number, dy: number): boolean;
  abreLink(consulta: string): LinkLido;
  link(endereco: string, cena: string): LinkEscrito;
  poeGoleiro(x: number, y: number): boolean;
  removeGoleiro(): boolean;
  estendeGol(de: number, ate: number): boolean;
  eventos(): string;
  traco(): string;
  inspetor(): Inspetor;
  planejamento(): Planejamento;
  escolheHeuristica(valor: string): boolean;
  escreveExpressao(texto: string): void;
  escolhePlanejador(valor: string): boolean;
  escolheDesempate(valor: string): boolean;
}

// A language the core speaks: its code ("pt", "en") and its name in itself.
export interface Idioma { codigo: string; nome: string }

export interface ItemDoPlanejamento { valor: string; rotulo: string }

// "Planejamento": its words and lists, what is chosen, and the expression's error with
// the caret under its column ("" without one).
export interface Planejamento {
  titulo: string; rotuloDaHeuristica: string; rotuloDaExpressao: string; rotuloDoPlanejador: string;
  rotuloDoDesempate: string; ajuda: string;
  heuristicas: ItemDoPlanejamento[]; planejadores: ItemDoPlanejamento[]; desempates: ItemDoPlanejamento[];
  heuristica: string; planejador: string; desempate: string; expressao: string;
  erro: string; circunflexo: string; resumo: string;
}

// What changed since the page last drew the inspector.
export interface Mudancas {
  buscas: boolean; busca: boolean; escolha: boolean; camada: boolean; marcas: boolean; reproducao: boolean;
}

export interface LinhaDeCiclo {
  ciclo: string; robo: string; escolhas: number; abertos: number; desfecho: string; explicacao: string;
  fim: FimDaBusca;
}

export interface NohRegistrado { celula: Celula; g: number; h: number; f: number }
export interface CandidatoVisto { celula: Celula; mantido: boolean; destino: DestinoCandidato; texto: string }
export interface RecusaVista { celula: Celula; destino: DestinoCandidato; vezes: number; motivo: string }

// What a cell of an inspector's field shows.
export interface Vista {
  gol: boolean; robo: boolean; bola: boolean; goleiro: boolean; adversario: boolean; alvo: boolean;
  objetivo: boolean; rota: boolean; rotaNoTempo: boolean; caminho: boolean; escolhaAtual: boolean;
  candidato: boolean; adversarioDepois: boolean; naoAdmissivel: boolean; naoConsistente: boolean;
  esperas: number; noh: EstadoDoNoh; f: number; calor: number; destino: DestinoCandidato;
}

// Every cell of a grid with its margin, column by column from (-margem, -margem).
export interface VistasDaGrade { grade: { margem: number }; celulas: Vista[] }

// One shape a cell draws, in pixels from the cell's upper left corner: a rectangle's
// or a text's box, a circle's centre; the colours 0x00BBGGRR; an outline of width 0 is none.
export interface PontoNaCelula { x: number; y: number }
export interface Forma {
  forma: FormaNaCelula; x: number; y: number; largura: number; altura: number; raio: number;
  pontos: PontoNaCelula[]; preenchida: boolean; preenchimento: number; larguraDoTraco: number; traco: number;
  tracejada: boolean; texto: string; pixels: number; lugar: LugarDoTexto; halo: boolean;
}
// A line over a grid of cells.
export interface TracoNaGrade { cor: number; largura: number; opacidade: number; tracejada: boolean }

export interface EntradaDaLegenda {
  amostra: AmostraDaLegenda; vista: Vista; foraDoCampo: boolean; cor: number; texto: string;
}
export interface GrupoDaLegenda { titulo: string; entradas: EntradaDaLegenda[] }
export interface LegendaDoInspetor { explicacao: string; grupos: GrupoDaLegenda[] }

// The checker on the chosen search: a sentence for each finding, where each stands, the summary.
export interface EstadoNoTempo { celula: Celula; tempo: number }
export interface LugarDoAchado { tipo: TipoDoAchado; estado: EstadoNoTempo; escolha: number }
export interface VerificacaoDaBusca { achados: string[]; lugares: LugarDoAchado[]; resumo: string }

export interface EixoDasEscolhas { passo: number; topo: number }

export interface Colisao { celula: Celula; adversario: number; cruzamento: boolean }
export interface EncontroPrevisto { colisao: Colisao; tempo: number }

// One planner's search of the chosen search's scene, in the "Comparar" view.
export interface BuscaComparada {
  nome: string;
  descricao: string;
  busca: { fim: FimDaBusca; rota: Celula[] };
  passos: number | null;
  vistas: VistasDaGrade;
  foraDoCampo: number;
  alemDaMargem: number;
  encontro: EncontroPrevisto | null;
  frase: string;
}

export interface ComparacaoBusca {
  buscas: BuscaComparada[];
  calorMaximo: number;
  tituloDaEscala: string;
  fraseManhattan: string;
}

// The model's player, read afresh at each change and each tick.
export interface Reprodutor {
  escolha(): number;
  tempo(): number;
  tempoMaximo(): number;
  camadaFixa(): boolean;
  velocidade(): number;
  rotuloDaVelocidade(): string;
  reproduzindo(): boolean;
  // Milliseconds to wait before the next tique() while playing.
  intervalo(): number;
}

export interface Inspetor {
  registroMudou(): void;
  idiomaMudou(): void;
  tomaMudancas(): Mudancas;
  numBuscas(): number;
  linha(busca: number): LinhaDeCiclo;
  rotuloNoGrafico(busca: number): string;
  buscaEscolhida(): number;
  escolheBusca(busca: number): void;
  explicacao(): string;
  recusas(): RecusaVista[];
  comparacao(): ComparacaoBusca | null;
  numEscolhas(): number;
  reprodutor(): Reprodutor;
  escolhePasso(escolha: number): void;
  escolheTempo(tempo: number): void;
  fixaCamada(fixa: boolean): void;
  poeVelocidade(velocidade: number): void;
  executa(comando: ComandoDoReprodutor): void;
  // A key as KeyboardEvent.key names it, and whether Shift is down; false for one that means nothing.
  tecla(tecla: string, shift: boolean): boolean;
  tique(): void;
  descricaoDaEscolha(): string;
  frenteDosAbertos(): NohRegistrado[];
  candidatos(): CandidatoVisto[];
  mostraRotaFinal(mostra: boolean): void;
  vistas(): VistasDaGrade;
  calorMaximo(): number;
  descricaoDaCelula(x: number, y: number): string;
  apontaCelula(x: number, y: number): void;
  celulaApontada(): Celula | null;
  descricaoDaApontada(): string;
  resumoDaCamada(): string;
  // The planner the match played, and what the next one will when that differs.
  planejador(): string;
  verificacao(): VerificacaoDaBusca;
  // The finding the player was taken to, or the first; "" without one.
  fraseDoAchado(): string;
  proximoAchado(): void;
  rota(): Celula[];
  caminho(): Celula[];
}

// A mark over the exercise's field, at one time layer (-1: every layer).
export interface MarcaCampo { tipo: TipoMarca; celula: Celula; tempo: number }

// Where the inspector stands for a question or its answer, and what it keeps hidden.
export interface VistaDaQuestao {
  busca: number; escolha: number; tempo: number; mostraValores: boolean; mostraFrente: boolean;
  mostraCandidatos: boolean; mostraRota: boolean; mostraExplicacao: boolean; marcas: MarcaCampo[];
}

export interface Questao {
  tipo: TipoQuestao; busca: number; escolha: number; movimento: number; campo: CampoDoNoh | null; quantas: number;
}
// A choice: its key (what the answer carries) and its text.
export interface Alternativa { chave: string; texto: string }
export interface QuestaoPreparada {
  questao: Questao; enunciado: string; vista: VistaDaQuestao; alternativas: Alternativa[]; alternativaCerta: number;
}
// What the learner is told of an answer.
export interface Correcao { certa: boolean; frase: string; respostaCerta: string; vista: VistaDaQuestao }
export interface Placar { certas: number; respondidas: number; total: number }

// A learner on an exercise: the questions in order, each answered once.
export interface SessaoExercicio {
  modo(): ModoExercicio;
  // "" or why the name cannot be one.
  defineNome(nome: string): string;
  nome(): string;
  numQuestoes(): number;
  atual(): number;
  terminada(): boolean;
  questao(questao: number): QuestaoPreparada;
  cabecalho(): string;
  // The answer in the result file's keys as JSON, and when (ms since 1970); "" or why not.
  responde(json: string, instanteMs: number): string;
  respondida(questao: number): boolean;
  correcao(questao: number): Correcao | null;
  proxima(): void;
  // Every question and what the learner was told, again in the current language.
  retraduz(): void;
  placar(): Placar | null;
  textoDoPlacar(): string;
  resultadoJson(): string;
  linhaCsv(): string;
}

// The exercise panel's exercise; sessao() and inspetor() only while aberto(), and
// each anew after another opens.
export interface ExercicioWeb {
  abreTexto(texto: string): string;
  abreLink(consulta: string): string;
  cria(sessao: Sessao): string;
  aberto(): boolean;
  sessao(): SessaoExercicio;
  inspetor(): Inspetor;
  json(): string;
  link(endereco: string): LinkEscrito;
  // The gradebook's header and the learner's row; "" until the result is ready.
  csv(): string;
  arquivoDoExercicio(): string;
  arquivoDoResultado(): string;
  arquivoDaLinha(): string;
}

export interface ModuloTardomil {
  Sessao: {
    new (): Sessao;
    controles(): FaixaDoControle[];
    textoExemploNaoCarregou(arquivo: string): string;
    textoNucleoReiniciado(): string;
    textoNaoCabeEmArquivo(): string;
  };
  // Reached only through a session; the page never creates one.
  Inspetor: { readonly prototype: Inspetor };
  Reprodutor: { readonly prototype: Reprodutor; rotuloDe(velocidade: number): string };
  ExercicioWeb: {
    new (): ExercicioWeb;
    ehLinkDeExercicio(consulta: string): boolean;
    textoNumeroIlegivel(): string;
  };
  SessaoExercicio: { readonly prototype: SessaoExercicio };

  TipoDeEspera: { Pausa: TipoDeEspera; Eventos: TipoDeEspera; Mensagem: TipoDeEspera; Erro: TipoDeEspera };
  TipoEntidade: {
    Robo: TipoEntidade; Bola: TipoEntidade; Goleiro: TipoEntidade; Gol: TipoEntidade; Adversario: TipoEntidade;
  };
  FimDaBusca: { Rota: FimDaBusca; Limite: FimDaBusca; Esgotada: FimDaBusca };
  DestinoCandidato: {
    Novo: DestinoCandidato; Objetivo: DestinoCandidato; Repetido: DestinoCandidato; RecusaBola: DestinoCandidato;
    RecusaChegada: DestinoCandidato; RecusaCruzamento: DestinoCandidato;
  };
  EstadoDoNoh: { Nenhum: EstadoDoNoh; Fechado: EstadoDoNoh; Aberto: EstadoDoNoh };
  AmostraDaLegenda: {
    Celula: AmostraDaLegenda; Caminho: AmostraDaLegenda; Rota: AmostraDaLegenda; Calor: AmostraDaLegenda;
    Cor: AmostraDaLegenda;
  };
  ComandoDoReprodutor: {
    Primeira: ComandoDoReprodutor; Anterior: ComandoDoReprodutor; Proxima: ComandoDoReprodutor;
    Ultima: ComandoDoReprodutor; Reproduz: ComandoDoReprodutor; Pausa: ComandoDoReprodutor;
    CamadaAcima: ComandoDoReprodutor; CamadaAbaixo: ComandoDoReprodutor; ProximaRecusa: ComandoDoReprodutor;
    ProximaCamada: ComandoDoReprodutor; Pai: ComandoDoReprodutor;
  };
  TipoDoAchado: { NaoAdmissivel: TipoDoAchado; NaoConsistente: TipoDoAchado; ForaDaFaixa: TipoDoAchado };
  FormaNaCelula: { Retangulo: FormaNaCelula; Circulo: FormaNaCelula; Poligono: FormaNaCelula; Texto: FormaNaCelula };
  LugarDoTexto: { EmbaixoAEsquerda: LugarDoTexto; EmbaixoADireita: LugarDoTexto; NoMeio: LugarDoTexto };
  ModoExercicio: { Pratica: ModoExercicio; Prova: ModoExercicio };
  TipoQuestao: {
    ProximaEscolha: TipoQuestao; Valor: TipoQuestao; Candidato: TipoQuestao; ComoTermina: TipoQuestao;
    Partida: TipoQuestao;
  };
  CampoDoNoh: { F: CampoDoNoh; G: CampoDoNoh; H: CampoDoNoh };
  TipoMarca: {
    Pergunta: TipoMarca; Resposta: TipoMarca; Escolha: TipoMarca; MenorF: TipoMarca; Adversario: TipoMarca;
    PosicaoChute: TipoMarca; Caminho: TipoMarca; Rota: TipoMarca;
  };

  // The player's slowest speed, and the step past the fastest that plays "até o fim".
  VELOCIDADE_MINIMA: number;
  ATE_O_FIM: number;
  // A dashed line's dash and gap, in widths of the line.
  TRACEJADO_TRACO: number;
  TRACEJADO_VAO: number;
  // The largest exercise file read, in bytes.
  TAMANHO_MAXIMO_DO_EXERCICIO: number;

  // The language the core gives every text in from now on: false, and the language
  // kept, for a name that is neither "pt" nor "en" (nor "pt-BR", "en-GB"...).
  defineIdioma(codigo: string): boolean;
  // "pt" or "en".
  idiomaAtual(): string;
  // The code of the language a browser or a link names ("en-US": "en"); "" for another.
  leIdioma(nome: string): string;
  // The code a link's idioma= asks for; "" when it asks none the page speaks.
  idiomaDoLink(consulta: string): string;
  idiomas(): Idioma[];
  // The catalog's text in the current language; a text it lacks as it is.
  traduz(texto: string): string;
  // The template with its %1, %2... filled with the values.
  formata(modelo: string, valores: string[]): string;

  exemplos(): Exemplo[];
  // The pictures as SVG text; "" when there is none to draw (a cycle the latest match
  // did not reach, "Comparar" before a search is chosen).
  imagemDoCampo(sessao: Sessao): string;
  imagemDoCiclo(sessao: Sessao, ciclo: number): string;
  imagemDoInspetor(sessao: Sessao): string;
  imagemDaComparacao(sessao: Sessao): string;
  tituloDoGrafico(): string;
  desfechosDoGrafico(): FimDaBusca[];
  nomeDoDesfecho(fim: FimDaBusca): string;
  corDoDesfecho(fim: FimDaBusca): number;
  eixoDasEscolhas(maximo: number): EixoDasEscolhas;
  // The searches whose bars get a label, in the order to draw them.
  buscasRotuladas(total: number, barrasPorRotulo: number, escolhida: number): number[];
  parteDoCalor(escolhas: number, maximo: number): number;
  corDoCalor(escolhas: number, maximo: number): number;
  corDaParteDoCalor(parte: number): number;
  marcasDaEscala(maximo: number): number[];
  corDoChao(gol: boolean, foraDoCampo: boolean): number;
  // What a cell of lado pixels draws, bottom to top: its ground and what covers it
  // whole (the node, or the heat up to calorMaximo), then what stands on it.
  fundoDaCelula(vista: Vista, lado: number, foraDoCampo: boolean, calor: boolean, calorMaximo: number): Forma[];
  frenteDaCelula(vista: Vista, lado: number, calor: boolean): Forma[];
  // Through the cells' centres: the final route, or the dashed path to the current pick.
  linhaPelasCelulas(lado: number, rota: boolean): TracoNaGrade;
  linhasEntreCelulas(): TracoNaGrade;
  bordaDoCampo(): TracoNaGrade;
  // On one cell of a grid: where a route without time meets an opponent; the described cell.
  anelDoEncontro(lado: number): Forma;
  molduraDaApontada(lado: number): Forma;
  legendaDoInspetor(): LegendaDoInspetor;
  // How many of "Comparar"'s fields stand side by side where there is room.
  colunasDaComparacao(comparacao: ComparacaoBusca): number;

  // The inspector put where a question or its answer stands; its cells as the
  // question lets them be seen, and whether hovering may describe them.
  aplicaVista(inspetor: Inspetor, vista: VistaDaQuestao): void;
  vistasNaQuestao(inspetor: Inspetor, vista: VistaDaQuestao): VistasDaGrade;
  descreveCelulasNaQuestao(vista: VistaDaQuestao): boolean;
  marcasNaCamada(vista: VistaDaQuestao, tempo: number): MarcaCampo[];
  // What a mark draws over a cell of lado pixels, over all the cell draws.
  formasDaMarca(tipo: TipoMarca, lado: number): Forma[];
  legendaDaMarca(tipo: TipoMarca): string;
  // A number typed with a comma or a point; null for anything else.
  leNumeroDigitado(texto: string): number | null;
}

export default function Tardomil(opcoes?: object): Promise<ModuloTardomil>;
