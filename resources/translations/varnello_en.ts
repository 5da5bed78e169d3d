<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>vn::Compare</name>
    <message numerus="yes">
        <source>Cost if kept %n year(s)</source>
        <translation>
            <numerusform>Cost if kept %n year</numerusform>
            <numerusform>Cost if kept %n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Break-even: none within the %n year(s) chosen</source>
        <translation>
            <numerusform>Break-even: none within the %n year chosen</numerusform>
            <numerusform>Break-even: none within the %n years chosen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Break-even: after %n payment(s)</source>
        <translation>
            <numerusform>Break-even: after %n payment</numerusform>
            <numerusform>Break-even: after %n payments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Simple payback: %n month(s)</source>
        <translation>
            <numerusform>Simple payback: %n month</numerusform>
            <numerusform>Simple payback: %n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Simple payback: %n payment(s)</source>
        <translation>
            <numerusform>Simple payback: %n payment</numerusform>
            <numerusform>Simple payback: %n payments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Over %n year(s), both offers cost the same.</source>
        <translation>
            <numerusform>Over %n year, both offers cost the same.</numerusform>
            <numerusform>Over %n years, both offers cost the same.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Over %n year(s), A costs %1 less.</source>
        <translation>
            <numerusform>Over %n year, A costs %1 less.</numerusform>
            <numerusform>Over %n years, A costs %1 less.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Over %n year(s), B costs %1 less.</source>
        <translation>
            <numerusform>Over %n year, B costs %1 less.</numerusform>
            <numerusform>Over %n years, B costs %1 less.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; it does not become the cheaper loan within the %n year(s) chosen</source>
        <translation>
            <numerusform>; it does not become the cheaper loan within the %n year chosen</numerusform>
            <numerusform>; it does not become the cheaper loan within the %n years chosen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; it becomes the cheaper loan after %n payment(s)</source>
        <translation>
            <numerusform>; it becomes the cheaper loan after %n payment</numerusform>
            <numerusform>; it becomes the cheaper loan after %n payments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Simple payback of offer A: %n month(s).</source>
        <translation>
            <numerusform> Simple payback of offer A: %n month.</numerusform>
            <numerusform> Simple payback of offer A: %n months.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Simple payback: %n month(s).</source>
        <translation>
            <numerusform> Simple payback: %n month.</numerusform>
            <numerusform> Simple payback: %n months.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Simple payback of offer A: %n payment(s).</source>
        <translation>
            <numerusform> Simple payback of offer A: %n payment.</numerusform>
            <numerusform> Simple payback of offer A: %n payments.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Simple payback: %n payment(s).</source>
        <translation>
            <numerusform> Simple payback: %n payment.</numerusform>
            <numerusform> Simple payback: %n payments.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Over %n year(s), offer A costs %1 less.</source>
        <translation>
            <numerusform>Over %n year, offer A costs %1 less.</numerusform>
            <numerusform>Over %n years, offer A costs %1 less.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Over %n year(s), offer B costs %1 less.</source>
        <translation>
            <numerusform>Over %n year, offer B costs %1 less.</numerusform>
            <numerusform>Over %n years, offer B costs %1 less.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <extracomment>The term: %n months (a numeral).</extracomment>
        <translation>
            <numerusform>%n months</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cost over %n years</source>
        <extracomment>Row caption: each offer&apos;s cost over the %n years it is kept (a numeral).</extracomment>
        <translation>
            <numerusform>Cost over %n years</numerusform>
            <numerusform>Cost over %n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Break-even: none within the %n year(s) kept.</source>
        <extracomment>%n: the years the offers are kept (a numeral).</extracomment>
        <translation>
            <numerusform>Break-even: none within the %n year kept.</numerusform>
            <numerusform>Break-even: none within the %n years kept.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Simple payback: %n months of the lower payments repay the lower-rate offer&apos;s extra charges.</source>
        <translation>
            <numerusform>Simple payback: %n months of the lower payments repay the lower-rate offer&apos;s extra charges.</numerusform>
            <numerusform>Simple payback: %n months of the lower payments repay the lower-rate offer&apos;s extra charges.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Simple payback: %n months of the lower payment repay the lower-rate offer&apos;s extra charges.</source>
        <translation>
            <numerusform>Simple payback: %n months of the lower payment repay the lower-rate offer&apos;s extra charges.</numerusform>
            <numerusform>Simple payback: %n months of the lower payment repay the lower-rate offer&apos;s extra charges.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vn::Schedule</name>
    <message numerus="yes">
        <source>%n payment(s)</source>
        <translation>
            <numerusform>%n payment</numerusform>
            <numerusform>%n payments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The schedule has %n payment(s) more than the cell shows (%1 against %2): the payment is rounded to the cent.</source>
        <extracomment>%n: the payments beyond the cell&apos;s term; %1 the schedule&apos;s payments, %2 the cell&apos;s.</extracomment>
        <translation>
            <numerusform>The schedule has %n payment more than the cell shows (%1 against %2): the payment is rounded to the cent.</numerusform>
            <numerusform>The schedule has %n payments more than the cell shows (%1 against %2): the payment is rounded to the cent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The schedule has %n payment(s) more than the cell&apos;s term of %1 shows: the payment is whole cents, the final one pays the rest.</source>
        <extracomment>%n: the payments beyond the cell&apos;s term; %1: the payments of the cell&apos;s term.</extracomment>
        <translation>
            <numerusform>The schedule has %n payment more than the cell&apos;s term of %1 shows: the payment is whole cents, the final one pays the rest.</numerusform>
            <numerusform>The schedule has %n payments more than the cell&apos;s term of %1 shows: the payment is whole cents, the final one pays the rest.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vn::THttpCli</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vn::TfrmCompareOffers</name>
    <message numerus="yes">
        <source>%n interest-only payment(s)</source>
        <translation>
            <numerusform>%n interest-only payment</numerusform>
            <numerusform>%n interest-only payments</numerusform>
        </translation>
    </message>
</context>
</TS>
