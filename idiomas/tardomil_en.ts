<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- The program's English. Its Portuguese is the source of every message. Contexts
     named tardomil/... hold the texts of the core, the runner and the page (one per
     folder); the others are the Qt windows' classes, as lupdate names them. Values go
     where %1, %2... stand. -->
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>tardomil/idioma</name>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>tardomil/planejador</name>
</context>
<context>
    <name>tardomil/simulacao</name>
</context>
<context>
    <name>tardomil/inspecao</name>
</context>
<context>
    <name>tardomil/relatos</name>
</context>
<context>
    <name>tardomil/exercicios</name>
</context>
<context>
    <name>tardomil/memoria</name>
</context>
<context>
    <name>tardomil/sim</name>
</context>
<context>
    <name>tardomil/pagina</name>
</context>
<context>
    <name>tardomil/pagina-exercicios</name>
</context>
<!-- The Qt windows' contexts, each group before its own line below. -->
<!-- Qt: the main window, its dialogs, the about and Planejamento windows -->
<!-- Qt: the inspector, Comparar and their pictures -->
<!-- Qt: the exercises window -->
</TS>
