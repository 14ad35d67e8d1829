// SPDX-License-Identifier: GPL-3.0-or-later
// The page's declarations of the core (web/pagina/src/tardomil_pagina.d.ts) against the
// module itself, under Node: every class, enum, function and constant declared is bound
// with that kind and arity, every binding of the module is declared, and what each
// call gives on a real match has exactly the declared fields, of the declared types.
// usage: node ligacoes_node.mjs BUILD/web/cmake/web/tardomil_node.js web/ examples/
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

const [cola, pastaWeb, pastaDeExemplos] = process.argv.slice(2).map((a) => path.resolve(a));
const ts = createRequire(path.join(pastaWeb, "package.json"))("typescript");
const Tardomil = createRequire(import.meta.url)(cola);
const modulo = await Tardomil({ wasmBinary: readFileSync(cola.replace(/\.js$/, ".wasm")) });

const declaracoes = path.join(pastaWeb, "pagina", "src", "tardomil_pagina.d.ts");
const programa = ts.createProgram([declaracoes], { strict: true, noEmit: true });
const tipos = programa.getTypeChecker();
const arquivo = programa.getSourceFile(declaracoes);
const exportados = tipos.getExportsOfModule(tipos.getSymbolAtLocation(arquivo));
const declarado = (nome) => {
  const simbolo = exportados.find((s) => s.name === nome);
  if (!simbolo) throw new Error(`${nome} não está declarado`);
  return tipos.getDeclaredTypeOfSymbol(simbolo);
};

const falhas = [];
const falha = (onde, texto) => falhas.push(`${onde}: ${texto}`);

// An embind method's arity, told by the error it throws when called with too many arguments.
function aridade(funcao) {
  try {
    funcao.apply(null, new Array(40));
  } catch (erro) {
    const achado = /expected (\d+) args/.exec(String(erro.message));
    if (achado) return Number(achado[1]);
  }
  return -1;
}

const ehClasse = (v) => typeof v === "function" && v.prototype && "isAliasOf" in v.prototype;
const ehEnum = (v) => typeof v === "function" && typeof v.values === "object";
const ehFuncao = (v) => typeof v === "function" && typeof v.argCount === "number";
const ehConstante = (nome, v) => typeof v === "number" && /^[A-Z][A-Z_]+$/.test(nome);
const nomesDoEnum = (v) => Object.keys(v).filter((k) => k !== "values");
const metodosDe = (classe) =>
  Object.getOwnPropertyNames(classe.prototype).filter((m) => m !== "constructor");
const funcoesDe = (classe) => Object.keys(classe).filter((k) => ehFuncao(classe[k]));

const propriedades = (tipo) => tipos.getPropertiesOfType(tipo);
const tipoDe = (simbolo) => tipos.getTypeOfSymbolAtLocation(simbolo, arquivo);
const assinatura = (simbolo) => tipos.getSignaturesOfType(tipoDe(simbolo), ts.SignatureKind.Call)[0];

// The declared classes' instance types, by the name the module binds them under.
const classes = new Map();

function confereMetodos(onde, interfaceDeclarada, prototipo) {
  const declarados = new Set();
  for (const metodo of propriedades(interfaceDeclarada)) {
    declarados.add(metodo.name);
    const parametros = assinatura(metodo)?.getParameters().length;
    if (typeof prototipo[metodo.name] !== "function") falha(`${onde}.${metodo.name}`, "não está ligado");
    else if (aridade(prototipo[metodo.name]) !== parametros)
      falha(`${onde}.${metodo.name}`, `aridade ${aridade(prototipo[metodo.name])}, declarada ${parametros}`);
  }
  return declarados;
}

const modeloDoModulo = declarado("ModuloTardomil");
const noModulo = new Set();
for (const membro of propriedades(modeloDoModulo)) {
  const nome = membro.name;
  noModulo.add(nome);
  const valor = modulo[nome];
  const tipo = tipoDe(membro);
  const construtor = tipos.getSignaturesOfType(tipo, ts.SignatureKind.Construct)[0];
  const prototipo = propriedades(tipo).find((p) => p.name === "prototype");
  if (construtor || prototipo) {
    if (!ehClasse(valor)) {
      falha(nome, "não é uma classe ligada");
      continue;
    }
    const instancia = construtor ? construtor.getReturnType() : tipoDe(prototipo);
    classes.set(instancia.getSymbol().name, nome);
    const declarados = confereMetodos(nome, instancia, valor.prototype);
    for (const metodo of metodosDe(valor))
      if (!declarados.has(metodo)) falha(`${nome}.${metodo}`, "ligado e não declarado");
    const estaticos = propriedades(tipo).filter((p) => p.name !== "prototype");
    for (const estatico of estaticos) {
      if (!ehFuncao(valor[estatico.name])) falha(`${nome}.${estatico.name}`, "não está ligado");
      else if (valor[estatico.name].argCount !== assinatura(estatico).getParameters().length)
        falha(`${nome}.${estatico.name}`, "aridade diferente da declarada");
    }
    for (const funcao of funcoesDe(valor))
      if (!estaticos.some((e) => e.name === funcao)) falha(`${nome}.${funcao}`, "ligado e não declarado");
  } else if (tipos.getSignaturesOfType(tipo, ts.SignatureKind.Call).length > 0) {
    if (!ehFuncao(valor)) falha(nome, "não é uma função ligada");
    else if (valor.argCount !== assinatura(membro).getParameters().length) falha(nome, "aridade diferente da declarada");
  } else if (tipo.flags & ts.TypeFlags.Number) {
    if (!ehConstante(nome, valor)) falha(nome, "não é uma constante ligada");
  } else {
    if (!ehEnum(valor)) {
      falha(nome, "não é um enum ligado");
      continue;
    }
    const declarados = propriedades(tipo).map((p) => p.name).sort();
    if (JSON.stringify(declarados) !== JSON.stringify(nomesDoEnum(valor).sort()))
      falha(nome, `valores ${nomesDoEnum(valor).sort()} declarados como ${declarados}`);
  }
}
for (const [nome, valor] of Object.entries(modulo))
  if ((ehClasse(valor) || ehEnum(valor) || ehFuncao(valor) || ehConstante(nome, valor)) && !noModulo.has(nome))
    falha(nome, "ligado e não declarado em ModuloTardomil");

// What a value given by the module must be, as its declared type says.
function confere(onde, valor, tipo) {
  if (tipo.isUnion() && !(tipo.flags & ts.TypeFlags.Boolean)) {
    const partes = tipo.types.filter((t) => !(t.flags & ts.TypeFlags.Null));
    if (valor === null) return partes.length < tipo.types.length || falha(onde, "null não declarado");
    if (partes.every((t) => t.isStringLiteral()))
      return partes.some((t) => t.value === valor) || falha(onde, `'${valor}' não é um dos textos declarados`);
    if (partes.length === 1) return confere(onde, valor, partes[0]);
    return falha(onde, "união que a conferência não sabe ler");
  }
  if (tipo.flags & ts.TypeFlags.Void) return valor === undefined || falha(onde, `${valor} em vez de nada`);
  if (tipo.flags & (ts.TypeFlags.Boolean | ts.TypeFlags.BooleanLiteral))
    return typeof valor === "boolean" || falha(onde, `${typeof valor} em vez de boolean`);
  if (tipo.flags & ts.TypeFlags.Number) return typeof valor === "number" || falha(onde, `${typeof valor} em vez de number`);
  if (tipo.flags & ts.TypeFlags.String)
    return typeof valor === "string" || falha(onde, `${typeof valor} em vez de string`);
  if (tipos.isArrayType(tipo)) {
    if (!Array.isArray(valor)) return falha(onde, "não é uma lista");
    const [elemento] = tipos.getTypeArguments(tipo);
    valor.slice(0, 40).forEach((item, i) => confere(`${onde}[${i}]`, item, elemento));
    return;
  }
  const nome = tipo.getSymbol()?.name;
  if (nome === "Uint8Array" || nome === "Uint32Array")
    return valor instanceof globalThis[nome] || falha(onde, `não é ${nome}`);
  if (classes.has(nome)) return valor instanceof modulo[classes.get(nome)] || falha(onde, `não é ${nome}`);
  if (tipo.isClassOrInterface() && tipos.getBaseTypes(tipo).some((b) => b.getSymbol()?.name === "ValorDeEnum")) {
    const enumDoModulo = modulo[nome];
    return (ehEnum(enumDoModulo) && Object.values(enumDoModulo.values).includes(valor)) ||
      falha(onde, `não é um valor de ${nome}`);
  }
  if (valor === null || typeof valor !== "object") return falha(onde, `${valor} em vez de um objeto`);
  const campos = propriedades(tipo).map((p) => p.name).sort();
  const dados = Object.keys(valor).sort();
  if (JSON.stringify(campos) !== JSON.stringify(dados)) falha(onde, `campos ${dados} declarados como ${campos}`);
  for (const campo of propriedades(tipo)) if (campo.name in valor) confere(`${onde}.${campo.name}`, valor[campo.name], tipoDe(campo));
}

// Calls every declared method whose answer depends on no argument or on one given
// here (those that change what they look at are left to the page's tests), and checks
// what it gives.
const argumentos = {
  "Sessao.caixa": ["CBGoleiro"], "Sessao.controle": ["ScrollBola"], "Sessao.arquivoParaSalvar": ["1\n"],
  "Sessao.entidadeEm": [3, 7], "Sessao.abreLink": ["?forca=9"], "Sessao.link": ["http://127.0.0.1/", "1"],
  "Inspetor.linha": [0], "Inspetor.rotuloNoGrafico": [0], "Inspetor.descricaoDaCelula": [3, 7],
  "Sessao.textoExemploNaoCarregou": ["chute_bloqueado.txt"], "Reprodutor.rotuloDe": [51],
  "eixoDasEscolhas": [2000], "buscasRotuladas": [30, 3, 4], "parteDoCalor": [10, 100], "corDoCalor": [3, 9],
  "corDaParteDoCalor": [0.5], "marcasDaEscala": [2000], "corDoChao": [true, false],
  "nomeDoDesfecho": [modulo.FimDaBusca.Limite], "corDoDesfecho": [modulo.FimDaBusca.Rota],
  "linhaPelasCelulas": [30, true], "anelDoEncontro": [30], "molduraDaApontada": [30],
  "defineIdioma": ["pt"], "leIdioma": ["en-GB"], "idiomaDoLink": ["?cena=1&idioma=en"], "traduz": ["Idioma"],
  "formata": ["%2 e %1", ["a", "b"]],
  "ExercicioWeb.abreTexto": ["{}"], "ExercicioWeb.abreLink": ["?exercicio=@"],
  "ExercicioWeb.link": ["http://127.0.0.1/"], "ExercicioWeb.ehLinkDeExercicio": ["?exercicio=e30"],
  "SessaoExercicio.defineNome": ["Ana"], "SessaoExercicio.questao": [0], "SessaoExercicio.respondida": [0],
  "SessaoExercicio.correcao": [0], "SessaoExercicio.responde": ["{}", 0],
  "formasDaMarca": [modulo.TipoMarca.Adversario, 30], "legendaDaMarca": [modulo.TipoMarca.MenorF],
  "leNumeroDigitado": ["2,5"],
};
const semChamar = new Set(["SessaoExercicio.proxima", "ExercicioWeb.cria", "Sessao.desfaz", "Sessao.refaz", "Sessao.limpa", "Sessao.iniciarSimulacao",
  "Sessao.atualizarCampo", "Sessao.fimDeJogo", "Sessao.removeGoleiro", "Inspetor.registroMudou", "Inspetor.idiomaMudou", "Inspetor.tique",
  "Inspetor.proximoAchado"]);

function chamaTudo(onde, interfaceDeclarada, objeto) {
  for (const metodo of propriedades(interfaceDeclarada)) {
    const chave = `${onde}.${metodo.name}`;
    const sinal = assinatura(metodo);
    const dados = argumentos[chave] ?? (sinal.getParameters().length === 0 ? [] : null);
    if (dados === null || semChamar.has(chave)) continue;
    confere(chave, objeto[metodo.name](...dados), sinal.getReturnType());
  }
}

const sessao = new modulo.Sessao();
sessao.defineSemente(42);
sessao.defineTexto(readFileSync(path.join(pastaDeExemplos, "adversarios_atacantes.txt"), "latin1").replace(/\r\n?/g, "\n"));
sessao.defineCaixa("CBAtaque", true);
sessao.iniciarSimulacao();
chamaTudo("Sessao", declarado("Sessao"), sessao);  // continua() gives the match's first wait
while (sessao.continua() !== null);
const inspetor = sessao.inspetor();
inspetor.registroMudou();
inspetor.escolheBusca(3);
inspetor.escolhePasso(2);
inspetor.apontaCelula(3, 7);
chamaTudo("Inspetor", declarado("Inspetor"), inspetor);
const vista = inspetor.vistas().celulas.find((v) => v.esperas > 0 || v.escolhaAtual);
argumentos.fundoDaCelula = [vista, 30, false, false, 9];
argumentos.frenteDaCelula = [vista, 30, false];
argumentos.colunasDaComparacao = [inspetor.comparacao()];
for (const imagem of ["imagemDoCampo", "imagemDoInspetor", "imagemDaComparacao"]) argumentos[imagem] = [sessao];
argumentos.imagemDoCiclo = [sessao, 3];
chamaTudo("Reprodutor", declarado("Reprodutor"), inspetor.reprodutor());
// An exercise made of that search and pick, its first question answered, so that its
// grading and score are there to read.
const exercicio = new modulo.ExercicioWeb();
const criado = exercicio.cria(sessao);
if (criado !== "") falha("ExercicioWeb.cria", criado);
const sessaoDoExercicio = exercicio.sessao();
const questao = sessaoDoExercicio.questao(0);
sessaoDoExercicio.responde(JSON.stringify({ x: 0, y: 0, t: 1 }), Date.now());
chamaTudo("ExercicioWeb", declarado("ExercicioWeb"), exercicio);
chamaTudo("SessaoExercicio", declarado("SessaoExercicio"), sessaoDoExercicio);
argumentos.aplicaVista = [exercicio.inspetor(), questao.vista];
argumentos.vistasNaQuestao = [exercicio.inspetor(), questao.vista];
argumentos.descreveCelulasNaQuestao = [questao.vista];
argumentos.marcasNaCamada = [sessaoDoExercicio.correcao(0).vista, -1];
const membroDoModulo = (nome) => propriedades(modeloDoModulo).find((p) => p.name === nome);
const estaticos = (nome) => propriedades(tipoDe(membroDoModulo(nome))).filter((p) => p.name !== "prototype");
for (const nome of ["Sessao", "Reprodutor", "ExercicioWeb"])
  for (const funcao of estaticos(nome)) {
    const chave = `${nome}.${funcao.name}`;
    confere(chave, modulo[nome][funcao.name](...(argumentos[chave] ?? [])), assinatura(funcao).getReturnType());
  }
for (const membro of propriedades(modeloDoModulo)) {
  const sinal = assinatura(membro);
  if (!sinal || !ehFuncao(modulo[membro.name])) continue;
  const dados = argumentos[membro.name] ?? (sinal.getParameters().length === 0 ? [] : null);
  if (dados === null) falha(membro.name, "sem argumentos de exemplo para conferir o que dá");
  else confere(membro.name, modulo[membro.name](...dados), sinal.getReturnType());
}
exercicio.delete();
sessao.delete();

for (const texto of falhas) console.log(texto);
console.log(falhas.length === 0 ? "declarações e ligações conferem" : `${falhas.length} diferenças`);
process.exit(falhas.length === 0 ? 0 : 1);
