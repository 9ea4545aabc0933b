<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A translation of one menu caption, for the test of how the program finds its translation. -->
<TS version="2.1" language="de" sourcelanguage="cs_CZ">
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Názvy prvků</source>
        <translation>&amp;Elementnamen</translation>
    </message>
</context>
</TS>
