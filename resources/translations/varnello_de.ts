<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>vn::ArmTermsDialog</name>
    <message>
        <source>Adjustable rate</source>
        <translation>Variabler Zins</translation>
    </message>
    <message>
        <source>&amp;Worst case (the highest rates the caps allow)</source>
        <translation>&amp;Ungünstigster Fall (die höchsten Zinsen, die die Obergrenzen erlauben)</translation>
    </message>
    <message>
        <source>&amp;Fixed for (payments)</source>
        <translation>&amp;Fest für (Zahlungen)</translation>
    </message>
    <message>
        <source>Then &amp;every (payments)</source>
        <translation>Dann &amp;alle (Zahlungen)</translation>
    </message>
    <message>
        <source>&amp;Index (%)</source>
        <translation>&amp;Index (%)</translation>
    </message>
    <message>
        <source>&amp;Margin (%)</source>
        <translation>&amp;Marge (%)</translation>
    </message>
    <message>
        <source>Fi&amp;rst cap (%)</source>
        <translation>E&amp;rste Obergrenze (%)</translation>
    </message>
    <message>
        <source>&amp;Cap at each later change (%)</source>
        <translation>&amp;Obergrenze je weitere Änderung (%)</translation>
    </message>
    <message>
        <source>&amp;Lifetime cap above the start (%)</source>
        <translation>&amp;Gesamtobergrenze über dem Anfangszins (%)</translation>
    </message>
    <message>
        <source>Fl&amp;oor (%, may be empty)</source>
        <translation>Unter&amp;grenze (%, darf leer sein)</translation>
    </message>
</context>
<context>
    <name>vn::Batch</name>
    <message>
        <source>%1 lines, %2 lines a second, about %3 s left</source>
        <extracomment>Progress on a terminal: %1 lines done, %2 lines a second, %3 seconds left.</extracomment>
        <translation>%1 Zeilen, %2 Zeilen pro Sekunde, noch etwa %3 s</translation>
    </message>
    <message>
        <source>%1 lines, %2 lines a second</source>
        <extracomment>Progress on a terminal: %1 lines done, %2 lines a second.</extracomment>
        <translation>%1 Zeilen, %2 Zeilen pro Sekunde</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: the input line&apos;s number; %2: its reason, as the output&apos;s error field gives it.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>die Ausgabe konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 of %2 lines failed</source>
        <extracomment>%1 of the %2 input lines have a reason in the output&apos;s error field.</extracomment>
        <translation>%1 von %2 Zeilen fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>vn::Chart</name>
    <message>
        <source>Valid results cannot be calculated using
the variables you have entered.

Please try again with reasonable values.</source>
        <translation>Mit den eingegebenen Werten lassen sich
keine gültigen Ergebnisse berechnen.

Bitte versuchen Sie es mit sinnvollen Werten erneut.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>Standardausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1: the file; %2: the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>option --%1: the amount is beyond what a schedule holds</source>
        <extracomment>%1: the option&apos;s name (not translated).</extracomment>
        <translation>Option --%1: der Betrag übersteigt, was ein Tilgungsplan fassen kann</translation>
    </message>
    <message>
        <source>there is no such cell in this table</source>
        <translation>diese Tabelle hat keine solche Zelle</translation>
    </message>
    <message>
        <source>Offer %1: %2</source>
        <extracomment>%1: the offer, A or B (not translated); %2: why its schedule is refused.</extracomment>
        <translation>Angebot %1: %2</translation>
    </message>
    <message>
        <source>not set</source>
        <extracomment>An increment the chart could not set (a step of 0, or a failure before the steps).</extracomment>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Loan increment %1</source>
        <extracomment>%1: the increment between the chart&apos;s loan amounts (&quot;$1000&quot;).</extracomment>
        <translation>Darlehensschritt %1</translation>
    </message>
    <message>
        <source>Rate increment %1</source>
        <extracomment>%1: the increment between the chart&apos;s interest rates (&quot;1/4%&quot;).</extracomment>
        <translation>Zinsschritt %1</translation>
    </message>
    <message>
        <source>Payment increment %1</source>
        <extracomment>%1: the increment between the chart&apos;s payments (&quot;$75&quot;).</extracomment>
        <translation>Ratenschritt %1</translation>
    </message>
    <message>
        <source>Stopped by a calculation error: the cells from the failing one on are empty.</source>
        <translation>Durch einen Rechenfehler abgebrochen: die Zellen ab der fehlerhaften sind leer.</translation>
    </message>
    <message>
        <source>Not calculated (conversion error): the grid shows only the sample headers.</source>
        <translation>Nicht berechnet (Umwandlungsfehler): die Tabelle zeigt nur die Beispielköpfe.</translation>
    </message>
    <message>
        <source>option --%1</source>
        <extracomment>%1: the option&apos;s name (not translated) with why its value is refused.</extracomment>
        <translation>Option --%1</translation>
    </message>
    <message>
        <source>Annual Percentage Rate of Charge: %1</source>
        <extracomment>%1: the rate (&quot;8.917%&quot;) or &quot;none&quot;.</extracomment>
        <translation>Effektiver Jahreszins nach EU-Recht: %1</translation>
    </message>
    <message>
        <source>Annual Percentage Rate: %1</source>
        <translation>Effektiver Jahreszins: %1</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <extracomment>%1: the file&apos;s name, or &quot;standard input&quot;.</extracomment>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>no rate: the payments do not exceed the advances</source>
        <translation>kein Zinssatz: die Zahlungen übersteigen die Auszahlungen nicht</translation>
    </message>
    <message>
        <source>no rate: the rate would be 10^12 % or more</source>
        <translation>kein Zinssatz: der Zinssatz läge bei 10^12 % oder mehr</translation>
    </message>
    <message>
        <source>no rate: no positive rate balances the payments with the advances</source>
        <translation>kein Zinssatz: kein positiver Zinssatz gleicht die Zahlungen mit den Auszahlungen aus</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <extracomment>%1: the file&apos;s name.</extracomment>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>vn::ChartHelp</name>
    <message>
        <source>Usage: varnello-chart [OPTION]...</source>
        <extracomment>The first line of --help; the program&apos;s name and [OPTION] stay as they are.</extracomment>
        <translation>Aufruf: varnello-chart [OPTION]...</translation>
    </message>
    <message>
        <source>Print one of the four loan tables: 7 columns by 11 rows of values around the
entered inputs, stepped by the chosen increments.</source>
        <translation>Gibt eine der vier Darlehenstabellen aus: 7 Spalten mal 11 Zeilen mit Werten um die eingegebenen Werte, in den gewählten Schritten.</translation>
    </message>
    <message>
        <source>payment (0, default): monthly payments by loan and rate
loan (1): loan amounts by payment and rate
rate (2): interest rates by loan and payment
term (3): terms in months by loan and payment</source>
        <translation>payment (0, Vorgabe): Monatsraten nach Darlehen und Zinssatz
loan (1): Darlehensbeträge nach Rate und Zinssatz
rate (2): Zinssätze nach Darlehen und Rate
term (3): Laufzeiten in Monaten nach Darlehen und Rate</translation>
    </message>
    <message>
        <source>loan amount (default 100000)</source>
        <translation>Darlehensbetrag (Vorgabe 100000)</translation>
    </message>
    <message>
        <source>term in whole months (default 360; 360.5 is refused)</source>
        <translation>Laufzeit in ganzen Monaten (Vorgabe 360; 360.5 wird abgelehnt)</translation>
    </message>
    <message>
        <source>annual interest rate in percent (default 8.75)</source>
        <translation>Jahreszinssatz in Prozent (Vorgabe 8.75)</translation>
    </message>
    <message>
        <source>monthly payment (default 786.7)</source>
        <translation>Monatsrate (Vorgabe 786.7)</translation>
    </message>
    <message>
        <source>loan increment: 0 $100, 1 $250, 2 $500, 3 $1000
(default), 4 $2000, 5 $2500, 6 $3000, 7 $4000, 8 $5000</source>
        <translation>Darlehensschritt: 0 $100, 1 $250, 2 $500, 3 $1000
(Vorgabe), 4 $2000, 5 $2500, 6 $3000, 7 $4000, 8 $5000</translation>
    </message>
    <message>
        <source>rate increment: 0 1/8%, 1 1/4%, 2 3/8%, 3 1/2%
(default), 4 5/8%, 5 3/4%, 6 7/8%, 7 1%</source>
        <translation>Zinsschritt: 0 1/8%, 1 1/4%, 2 3/8%, 3 1/2%
(Vorgabe), 4 5/8%, 5 3/4%, 6 7/8%, 7 1%</translation>
    </message>
    <message>
        <source>payment increment: 0 $10, 1 $25, 2 $50, 3 $75 (default),
4 $100, 5 $125, 6 $150, 7 $175, 8 $200
Any other index is a step of 0: the axis repeats its
centre value.</source>
        <translation>Ratenschritt: 0 $10, 1 $25, 2 $50, 3 $75 (Vorgabe),
4 $100, 5 $125, 6 $150, 7 $175, 8 $200
Jeder andere Index ist ein Schritt von 0: die Achse wiederholt ihren Mittelwert.</translation>
    </message>
    <message>
        <source>number and currency texts: United States settings, or
the system locale (default; United States where the
locale names no currency, as C and POSIX)</source>
        <translation>Zahlen und Beträge: US-Einstellungen oder die Ländereinstellung des Systems (Vorgabe; US-Einstellungen, wo sie keine Währung nennt, wie C und POSIX)</translation>
    </message>
    <message>
        <source>text (default): an aligned chart with its title
csv: the 12 x 8 grid cells, RFC 4180 quoting
json: {&quot;mode&quot;, &quot;cells&quot;, &quot;loanStepText&quot;, &quot;rateStepText&quot;,
&quot;paymentStepText&quot;} and &quot;error&quot; (&quot;math&quot; or &quot;conversion&quot;)
pdf: the one-page payment chart (needs --output),
drawn by varnello-chart-pdf from the install; with
--schedule the schedule&apos;s pages and its chart</source>
        <translation>text (Vorgabe): eine ausgerichtete Tabelle mit ihrem Titel
csv: die 12 x 8 Zellen der Tabelle, Anführungszeichen nach RFC 4180
json: {&quot;mode&quot;, &quot;cells&quot;, &quot;loanStepText&quot;, &quot;rateStepText&quot;, &quot;paymentStepText&quot;} und &quot;error&quot; (&quot;math&quot; oder &quot;conversion&quot;)
pdf: die einseitige Ratentabelle (braucht --output), gezeichnet von varnello-chart-pdf aus der Installation; mit --schedule die Seiten des Tilgungsplans und sein Diagramm</translation>
    </message>
    <message>
        <source>write to FILE instead of standard output</source>
        <translation>in FILE statt auf die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>take a scenario file saved by the program (*.varnello)
as options: each key as the option of its name, at
this place (options after it win); its offer B gives
way to a typed --schedule</source>
        <translation>eine vom Programm gespeicherte Szenariodatei (*.varnello) als Optionen nehmen: jeden Schlüssel als die Option seines Namens, an dieser Stelle (spätere Optionen gehen vor); ihr Angebot B weicht einem eingegebenen --schedule</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>diese Hilfe zeigen</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>Repayment schedule of one grid cell, exact to the cent (text, csv, json or pdf):</source>
        <translation>Tilgungsplan einer Tabellenzelle, auf den Cent genau (text, csv, json oder pdf):</translation>
    </message>
    <message>
        <source>the schedule of the loan that a cell of the chosen
mode fixes, instead of the chart</source>
        <translation>der Tilgungsplan des Darlehens, das eine Zelle des gewählten Modus festlegt, statt der Tabelle</translation>
    </message>
    <message>
        <source>the cell: column 1 to 7, row 1 to 11 (default 4,6, the
centre); in term mode the loan has no fixed term</source>
        <translation>die Zelle: Spalte 1 bis 7, Zeile 1 bis 11 (Vorgabe 4,6, die Mitte); im Modus term hat das Darlehen keine feste Laufzeit</translation>
    </message>
    <message>
        <source>one row per loan year, or per calendar year with
--first-payment</source>
        <translation>eine Zeile je Darlehensjahr, mit --first-payment je Kalenderjahr</translation>
    </message>
    <message>
        <source>date the payments, the first on that day (YYYY-MM: the
1st of that month)</source>
        <translation>die Raten datieren, die erste an diesem Tag (YYYY-MM: der 1. dieses Monats)</translation>
    </message>
    <message>
        <source>round the cell&apos;s payment to the cent (default nearest)</source>
        <translation>die Rate der Zelle auf den Cent runden (Vorgabe nearest)</translation>
    </message>
    <message>
        <source>add AMOUNT to every payment from payment N (default 1)</source>
        <translation>AMOUNT zu jeder Rate ab Rate N addieren (Vorgabe 1)</translation>
    </message>
    <message>
        <source>add AMOUNT once, to payment N</source>
        <translation>AMOUNT einmal zu Rate N addieren</translation>
    </message>
    <message>
        <source>points paid up front, percent of the loan; with
--fees AMOUNT (other prepaid charges) the summary adds
the Annual Percentage Rate, Finance Charge, Amount
Financed and Total of Payments (of the schedule
without extras)</source>
        <translation>vorab gezahltes Disagio in Prozent des Darlehens; mit --fees AMOUNT (sonstige Vorab-Kosten) nennt die Zusammenfassung auch Effektiven Jahreszins, Kreditkosten, Nettodarlehensbetrag und Summe der Zahlungen (des Tilgungsplans ohne Sondertilgungen)</translation>
    </message>
    <message>
        <source>the cost of credit as the United States APR (default)
or the European APRC, of the schedule&apos;s dated
payments (with --schedule or --compare); json gives
&quot;aprc&quot; in place of &quot;apr&quot;, text says APRC</source>
        <translation>die Kreditkosten als US-APR (Vorgabe) oder als effektiver Jahreszins nach EU-Recht (APRC), aus den datierten Raten des Tilgungsplans (mit --schedule oder --compare); json gibt &quot;aprc&quot; statt &quot;apr&quot;, text nennt den effektiven Jahreszins nach EU-Recht</translation>
    </message>
    <message>
        <source>Loan terms (with --schedule or --compare; the term stays in months):</source>
        <translation>Kreditbedingungen (mit --schedule oder --compare; die Laufzeit bleibt in Monaten):</translation>
    </message>
    <message>
        <source>monthly (default), semi-monthly, biweekly, weekly,
four-weekly, quarterly, accelerated-biweekly,
accelerated-weekly</source>
        <translation>monthly (Vorgabe), semi-monthly, biweekly, weekly,
four-weekly, quarterly, accelerated-biweekly,
accelerated-weekly</translation>
    </message>
    <message>
        <source>payment (default: as often as the payments), monthly,
semi-annual, annual</source>
        <translation>payment (Vorgabe: so oft wie die Raten), monthly, semi-annual, annual</translation>
    </message>
    <message>
        <source>when the money is advanced; with --first-payment the
days before the first regular period are odd days</source>
        <translation>wann das Geld ausgezahlt wird; mit --first-payment sind die Tage vor dem ersten regulären Zeitraum Resttage</translation>
    </message>
    <message>
        <source>30/360 (default), actual/365, actual/actual</source>
        <translation>30/360 (Vorgabe), actual/365, actual/actual</translation>
    </message>
    <message>
        <source>the odd days&apos; interest in the first payment (default)
or paid at closing</source>
        <translation>die Zinsen der Resttage in der ersten Rate (Vorgabe) oder bei der Auszahlung bezahlt</translation>
    </message>
    <message>
        <source>the loan falls due with payment N</source>
        <translation>das Darlehen wird mit Rate N fällig</translation>
    </message>
    <message>
        <source>the first K payments pay only the interest</source>
        <translation>die ersten K Raten zahlen nur die Zinsen</translation>
    </message>
    <message>
        <source>the annual rate from payment N (repeatable); the
payment is recomputed over the payments left</source>
        <translation>der Jahreszinssatz ab Rate N (wiederholbar); die Rate wird über die restlichen Raten neu berechnet</translation>
    </message>
    <message>
        <source>at a rate change the payment stays and the term moves</source>
        <translation>bei einer Zinsänderung bleibt die Rate und die Laufzeit ändert sich</translation>
    </message>
    <message>
        <source>an extra payment shortens the term (default) or
lowers the payment</source>
        <translation>eine Sondertilgung verkürzt die Laufzeit (Vorgabe) oder senkt die Rate</translation>
    </message>
    <message>
        <source>With any of them json adds the terms, &quot;paymentsPerYear&quot;, &quot;rate&quot; on rows
where it changes and &quot;highestPayment&quot;; terms that do not fit the loan (a
rate change after the last payment, a balloon past the term) exit 2.</source>
        <translation>Mit einer davon gibt json die Bedingungen, &quot;paymentsPerYear&quot;, &quot;rate&quot; in Zeilen, in denen er sich ändert, und &quot;highestPayment&quot; aus; Bedingungen, die nicht zum Darlehen passen (eine Zinsänderung nach der letzten Rate, eine Schlussrate nach der Laufzeit), enden mit Status 2.</translation>
    </message>
    <message>
        <source>csv: n,date,payment,interest,principal,extra,paid,balance and a total row;
json:
{&quot;inputs&quot;, &quot;payment&quot;, &quot;rows&quot;, &quot;totals&quot;} and &quot;saved&quot; with extras, &quot;apr&quot;,
&quot;financeCharge&quot;, &quot;amountFinanced&quot;, &quot;totalOfPayments&quot; with points or fees.
Amounts in csv and json are plain decimals with a point, whatever the locale.
pdf: the Schedule window&apos;s document, every row with the summary (with
--yearly the yearly table), then the chart page.</source>
        <translation>csv: n,date,payment,interest,principal,extra,paid,balance und eine Summenzeile;
json: {&quot;inputs&quot;, &quot;payment&quot;, &quot;rows&quot;, &quot;totals&quot;} und &quot;saved&quot; mit Sondertilgungen, &quot;apr&quot;, &quot;financeCharge&quot;, &quot;amountFinanced&quot;, &quot;totalOfPayments&quot; mit Disagio oder Gebühren.
Beträge in csv und json sind einfache Dezimalzahlen mit Punkt, gleich welche Ländereinstellung gilt.
pdf: das Dokument des Fensters Tilgungsplan, jede Zeile mit der Zusammenfassung (mit --yearly die Jahrestabelle), dann die Diagrammseite.</translation>
    </message>
    <message>
        <source>Comparison of two offers (text, csv or json):</source>
        <translation>Vergleich zweier Angebote (text, csv oder json):</translation>
    </message>
    <message>
        <source>offer B against offer A: A is the --loan, --rate and
--term with the formula&apos;s payment in whole cents (and
--points, --fees and the loan terms); B takes FIELDS,
a comma-separated list of rate=PERCENT, points=P,
fees=AMOUNT, term=MONTHS and its own loan terms:
frequency=F, compounding=C, balloon-at=N,
interest-only=K (0: none), rate-change=PERCENT@N;...
(changes separated by &quot;;&quot;, empty for none),
keep-payment[=yes|no], arm=fixed:F/every:E/index:I/
margin:M/first-cap:C1/cap:C/lifetime-cap:L[/floor:R]
(the --arm terms with &quot;:&quot; and &quot;/&quot;; none for no ARM),
extras=shorten|lower-payment; the rest from A</source>
        <translation>Angebot B gegen Angebot A: A sind --loan, --rate und --term mit der Rate der Formel in ganzen Cent (und --points, --fees und die Kreditbedingungen); B nimmt FIELDS, eine durch Kommas getrennte Liste aus rate=PERCENT, points=P, fees=AMOUNT, term=MONTHS und seinen eigenen Kreditbedingungen:
frequency=F, compounding=C, balloon-at=N,
interest-only=K (0: keine), rate-change=PERCENT@N;...
(Änderungen durch &quot;;&quot; getrennt, leer für keine),
keep-payment[=yes|no], arm=fixed:F/every:E/index:I/
margin:M/first-cap:C1/cap:C/lifetime-cap:L[/floor:R]
(die Bedingungen von --arm mit &quot;:&quot; und &quot;/&quot;; none für keine variable Verzinsung),
extras=shorten|lower-payment; der Rest von A</translation>
    </message>
    <message>
        <source>also the cost of each offer over YEARS years (what is
paid in them and what is owed then); the comparison
runs over them (else over the longer term)</source>
        <translation>auch die Kosten jedes Angebots über YEARS Jahre (was in ihnen gezahlt wird und was danach noch geschuldet ist); der Vergleich läuft über sie (sonst über die längere Laufzeit)</translation>
    </message>
    <message>
        <source>The costs are compared at every moment either offer pays, counted from the
loan. Break-even is the first moment from which B costs no more than A at
every moment to the comparison&apos;s end: a payment number when both offers pay
at one frequency, else a month from the loan with the payment made then; an
earlier stretch where B cost no more is told as a crossing, and the offer
that is cheaper at the end is named. Simple payback counts payments, or
months when the frequencies differ.</source>
        <translation>Die Kosten werden zu jedem Zeitpunkt verglichen, an dem eines der Angebote zahlt, gerechnet ab der Auszahlung. Die Gewinnschwelle ist der erste Zeitpunkt, ab dem B bis zum Ende des Vergleichs zu keinem Zeitpunkt mehr kostet als A: eine Ratennummer, wenn beide Angebote im selben Rhythmus zahlen, sonst ein Monat ab der Auszahlung mit der dann gezahlten Rate; ein früherer Abschnitt, in dem B nicht mehr kostete, wird als Kreuzung genannt, und das am Ende günstigere Angebot wird genannt. Die einfache Amortisation zählt Raten, oder Monate, wenn die Rhythmen verschieden sind.</translation>
    </message>
    <message>
        <source>json: {&quot;a&quot;:{&quot;payment&quot;, &quot;finalPayment&quot;, &quot;interest&quot;, &quot;financeCharge&quot;, &quot;apr&quot;},
&quot;b&quot;:{...}, &quot;breakEven&quot;, &quot;simplePayback&quot;, &quot;cheaper&quot; (&quot;a&quot;, &quot;b&quot; or &quot;same&quot;),
&quot;crossing&quot; ({&quot;noDearerFrom&quot;, &quot;dearerAgainAt&quot;})} (null where there is none)
and &quot;keep&quot; with --keep. With a frequency other than monthly, a balloon,
interest-only payments or rate changes each offer adds &quot;frequency&quot;,
&quot;paymentsPerYear&quot;, &quot;highestPayment&quot; and &quot;highestPaymentAt&quot; (csv: the
terms&apos; rows and highestPayment, highestPaymentAt). At different
frequencies &quot;breakEven&quot; and &quot;crossing&quot; are null and &quot;breakEvenAt&quot; and
&quot;crossingAt&quot; ({&quot;noDearerFrom&quot;, &quot;dearerAgainAt&quot;}) give the moments as
{&quot;months&quot;, &quot;offer&quot;, &quot;payment&quot;[, &quot;date&quot;]} (csv: breakEvenMonths).</source>
        <translation>json: {&quot;a&quot;:{&quot;payment&quot;, &quot;finalPayment&quot;, &quot;interest&quot;, &quot;financeCharge&quot;, &quot;apr&quot;},
&quot;b&quot;:{...}, &quot;breakEven&quot;, &quot;simplePayback&quot;, &quot;cheaper&quot; (&quot;a&quot;, &quot;b&quot; oder &quot;same&quot;),
&quot;crossing&quot; ({&quot;noDearerFrom&quot;, &quot;dearerAgainAt&quot;})} (null, wo es keines gibt) und &quot;keep&quot; mit --keep. Mit einem anderen Rhythmus als monthly, einer Schlussrate, tilgungsfreien Raten oder Zinsänderungen fügt jedes Angebot &quot;frequency&quot;, &quot;paymentsPerYear&quot;, &quot;highestPayment&quot; und &quot;highestPaymentAt&quot; hinzu (csv: die Zeilen der Bedingungen und highestPayment, highestPaymentAt). Bei verschiedenen Rhythmen sind &quot;breakEven&quot; und &quot;crossing&quot; null, und &quot;breakEvenAt&quot; und &quot;crossingAt&quot; ({&quot;noDearerFrom&quot;, &quot;dearerAgainAt&quot;}) geben die Zeitpunkte als {&quot;months&quot;, &quot;offer&quot;, &quot;payment&quot;[, &quot;date&quot;]} an (csv: breakEvenMonths).</translation>
    </message>
    <message>
        <source>Batch runs, one loan a line (csv or json):</source>
        <translation>Stapelläufe, ein Darlehen je Zeile (csv oder json):</translation>
    </message>
    <message>
        <source>read loans from FILE (- for standard input): CSV with a
header of loan keys (loan, rate, term, mode, cell,
extra, extraFrom, points, fees, firstPayment, ... and
id) or JSON Lines, one loan object a line; every loan
key is taken, the loan&apos;s terms too (frequency,
loanDate, balloonAt, rateChanges, arm, costRule, ...),
with the figures of --schedule; write one line per
loan in input order: id, payment, payments,
finalPayment, interest, paid, payoff, apr (the APRC
with costRule eu), financeCharge, amountFinanced, error</source>
        <translation>Darlehen aus FILE lesen (- für die Standardeingabe): CSV mit einer Kopfzeile aus Darlehensschlüsseln (loan, rate, term, mode, cell, extra, extraFrom, points, fees, firstPayment, ... und id) oder JSON Lines, ein Darlehensobjekt je Zeile; jeder Darlehensschlüssel wird genommen, auch die Kreditbedingungen (frequency, loanDate, balloonAt, rateChanges, arm, costRule, ...), mit den Zahlen von --schedule; je Darlehen eine Zeile in der Reihenfolge der Eingabe schreiben: id, payment, payments, finalPayment, interest, paid, payoff, apr (der effektive Jahreszins nach EU-Recht mit costRule eu), financeCharge, amountFinanced, error</translation>
    </message>
    <message>
        <source>the input&apos;s form (default: told by its first byte)</source>
        <translation>die Form der Eingabe (Vorgabe: an ihrem ersten Byte erkannt)</translation>
    </message>
    <message>
        <source>every row of each schedule, or its yearly rows, with
the loan&apos;s id (instead of one summary a line)</source>
        <translation>jede Zeile jedes Tilgungsplans oder seine Jahreszeilen, mit der id des Darlehens (statt einer Zusammenfassung je Zeile)</translation>
    </message>
    <message>
        <source>compute on N threads (default: one per processor)</source>
        <translation>mit N Threads rechnen (Vorgabe: einer je Prozessor)</translation>
    </message>
    <message>
        <source>A line that fails carries its reason in error and the run goes on; the
first ten failures are also named on standard error with their line
numbers. On a terminal, standard error shows the progress.</source>
        <translation>Eine fehlerhafte Zeile trägt ihren Grund in error, und der Lauf geht weiter; die ersten zehn Fehler werden auch auf der Standardfehlerausgabe mit ihren Zeilennummern genannt. An einem Terminal zeigt die Standardfehlerausgabe den Fortschritt.</translation>
    </message>
    <message>
        <source>APR of a payment stream, as a lender discloses it (text or json):</source>
        <translation>Effektiver Jahreszins einer Zahlungsreihe, wie ein Kreditgeber ihn angibt (text oder json):</translation>
    </message>
    <message>
        <source>the advances and payments in FILE (- for standard
input): {&quot;method&quot;:&quot;us&quot; or &quot;eu&quot;, &quot;advances&quot;:[{&quot;amount&quot;:
&quot;5000.00&quot;,&quot;date&quot;:&quot;1978-01-10&quot;}], &quot;payments&quot;:[{&quot;amount&quot;:
&quot;230.00&quot;,&quot;count&quot;:24,&quot;first&quot;:&quot;1978-02-10&quot;,&quot;every&quot;:
&quot;month&quot;}]}; every is month, half-month, week, 2 weeks,
4 weeks, quarter, 2 months or year. json: {&quot;apr&quot;:
&quot;9.686&quot;} ({&quot;aprc&quot;:...} with eu, null for no rate);
text: the rate in percent. A file that cannot be read
exits with status 2, a stream without a rate with 3.</source>
        <translation>die Auszahlungen und Zahlungen in FILE (- für die Standardeingabe):
{&quot;method&quot;:&quot;us&quot; oder &quot;eu&quot;, &quot;advances&quot;:[{&quot;amount&quot;:
&quot;5000.00&quot;,&quot;date&quot;:&quot;1978-01-10&quot;}], &quot;payments&quot;:[{&quot;amount&quot;:
&quot;230.00&quot;,&quot;count&quot;:24,&quot;first&quot;:&quot;1978-02-10&quot;,&quot;every&quot;:
&quot;month&quot;}]}; every ist month, half-month, week, 2 weeks,
4 weeks, quarter, 2 months oder year. json: {&quot;apr&quot;: &quot;9.686&quot;} ({&quot;aprc&quot;:...} mit eu, null ohne Zinssatz); text: der Zinssatz in Prozent. Eine Datei, die nicht gelesen werden kann, endet mit Status 2, eine Reihe ohne Zinssatz mit 3.</translation>
    </message>
    <message>
        <source>Each mode uses three of the values and two of the increments: payment uses
loan, term, rate; loan uses payment, term, rate; rate uses loan, term,
payment; term uses loan, rate, payment. Options take &quot;--name value&quot; or
&quot;--name=value&quot;; numbers are written with a point (8.75), whatever the locale.</source>
        <translation>Jeder Modus verwendet drei der Werte und zwei der Schritte: payment verwendet loan, term, rate; loan verwendet payment, term, rate; rate verwendet loan, term, payment; term verwendet loan, rate, payment. Optionen werden als &quot;--name value&quot; oder &quot;--name=value&quot; angegeben; Zahlen werden mit Punkt geschrieben (8.75), gleich welche Ländereinstellung gilt.</translation>
    </message>
    <message>
        <source>After a calculation or conversion error the text, CSV and JSON forms still
show the grid as far as the table was built (nothing for pdf).</source>
        <translation>Nach einem Rechen- oder Umwandlungsfehler zeigen die Formen text, CSV und JSON die Tabelle so weit, wie sie berechnet wurde (bei pdf nichts).</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 1 the output could not be written; 2 usage error
(also a bad --cell, month or amount, and pdf with --compare; with --batch an
input that cannot be read or a header column that is no loan key);
3 calculation error (no valid results for these inputs) or a schedule that
cannot be built (its reason on standard error); 4 conversion error (for
example a term that is not a whole number); 5 with --batch, some lines
failed (each with its reason).</source>
        <translation>Exit-Status: 0&#xa0;Erfolg; 1&#xa0;die Ausgabe konnte nicht geschrieben werden; 2&#xa0;Bedienfehler (auch eine ungültige --cell, ein ungültiger Monat oder Betrag und pdf mit --compare; mit --batch eine Eingabe, die nicht gelesen werden kann, oder eine Spalte der Kopfzeile, die kein Darlehensschlüssel ist); 3&#xa0;Rechenfehler (keine gültigen Ergebnisse für diese Werte) oder ein Tilgungsplan, der sich nicht aufstellen lässt (sein Grund auf der Standardfehlerausgabe); 4&#xa0;Umwandlungsfehler (zum Beispiel eine Laufzeit, die keine ganze Zahl ist); 5&#xa0;mit --batch: einige Zeilen sind fehlgeschlagen (jede mit ihrem Grund).</translation>
    </message>
</context>
<context>
    <name>vn::ChartOptions</name>
    <message>
        <source>--apr-of takes only --format, --output and --regional, not %1</source>
        <extracomment>%1: the option&apos;s name (not translated).</extracomment>
        <translation>--apr-of nimmt nur --format, --output und --regional, nicht %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <extracomment>%1: the option&apos;s name (not translated).</extracomment>
        <translation>Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>option --apr-of needs a file name (- for standard input)</source>
        <translation>Option --apr-of braucht einen Dateinamen (- für die Standardeingabe)</translation>
    </message>
    <message>
        <source>option --format: &apos;%2&apos; is not one of text, json with --apr-of</source>
        <extracomment>%2: the value given (not translated).</extracomment>
        <translation>Option --format: &apos;%2&apos; ist mit --apr-of keiner der Werte text, json</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not one of %3</source>
        <extracomment>%1: the option&apos;s name; %2: the value given; %3: the values it takes (none translated).</extracomment>
        <translation>Option %1: &apos;%2&apos; ist keiner der Werte %3</translation>
    </message>
    <message>
        <source>option --output needs a file name</source>
        <translation>Option --output braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--keep needs --compare</source>
        <translation>--keep braucht --compare</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a number (write it with a point, e.g. 8.75)</source>
        <extracomment>%1: the option&apos;s name; %2: the value given (neither translated).</extracomment>
        <translation>Option %1: &apos;%2&apos; ist keine Zahl (mit Punkt schreiben, z. B. 8.75)</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a 32-bit whole number</source>
        <translation>Option %1: &apos;%2&apos; ist keine ganze 32-Bit-Zahl</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not COLUMN,ROW with a column 1 to 7 and a row 1 to 11</source>
        <translation>Option %1: &apos;%2&apos; ist nicht COLUMN,ROW mit einer Spalte von 1 bis 7 und einer Zeile von 1 bis 11</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a date written YYYY-MM-DD or a month written YYYY-MM (e.g. 2027-01)</source>
        <translation>Option %1: &apos;%2&apos; ist kein Datum der Form YYYY-MM-DD und kein Monat der Form YYYY-MM (z. B. 2027-01)</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not AMOUNT or AMOUNT@PAYMENT (amount at least 0, payment from 1)</source>
        <translation>Option %1: &apos;%2&apos; ist nicht AMOUNT oder AMOUNT@PAYMENT (Betrag mindestens 0, Rate ab 1)</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not AMOUNT@PAYMENT (amount at least 0, payment from 1)</source>
        <translation>Option %1: &apos;%2&apos; ist nicht AMOUNT@PAYMENT (Betrag mindestens 0, Rate ab 1)</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a number of at least 0 (write it with a point)</source>
        <translation>Option %1: &apos;%2&apos; ist keine Zahl von mindestens 0 (mit Punkt schreiben)</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a whole number of years of at least 1</source>
        <translation>Option %1: &apos;%2&apos; ist keine ganze Zahl von Jahren von mindestens 1</translation>
    </message>
    <message>
        <source>option --batch needs a file name (- for standard input)</source>
        <translation>Option --batch braucht einen Dateinamen (- für die Standardeingabe)</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a whole number of at least 1</source>
        <translation>Option %1: &apos;%2&apos; ist keine ganze Zahl von mindestens 1</translation>
    </message>
    <message>
        <source>%1 needs --batch</source>
        <extracomment>%1: the option&apos;s name (not translated).</extracomment>
        <translation>%1 braucht --batch</translation>
    </message>
    <message>
        <source>--schedule cannot be combined with --batch</source>
        <translation>--schedule lässt sich nicht mit --batch kombinieren</translation>
    </message>
    <message>
        <source>--compare cannot be combined with --batch</source>
        <translation>--compare lässt sich nicht mit --batch kombinieren</translation>
    </message>
    <message>
        <source>%1 cannot be combined with --batch: give it as a column or key of the input</source>
        <extracomment>%1: the option&apos;s name (not translated); a column or key: of the batch&apos;s CSV or JSON input.</extracomment>
        <translation>%1 lässt sich nicht mit --batch kombinieren: als Spalte oder Schlüssel der Eingabe angeben</translation>
    </message>
    <message>
        <source>--batch writes --format csv or json</source>
        <translation>--batch schreibt --format csv oder json</translation>
    </message>
    <message>
        <source>--yearly needs --schedule (with --batch, use --rows yearly)</source>
        <translation>--yearly braucht --schedule (mit --batch: --rows yearly)</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a date written YYYY-MM-DD</source>
        <translation>Option %1: &apos;%2&apos; ist kein Datum der Form YYYY-MM-DD</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a whole number of payments of at least 1</source>
        <translation>Option %1: &apos;%2&apos; ist keine ganze Zahl von Raten von mindestens 1</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not PERCENT@PAYMENT (rate at least 0, payment from 1)</source>
        <translation>Option %1: &apos;%2&apos; ist nicht PERCENT@PAYMENT (Zinssatz mindestens 0, Rate ab 1)</translation>
    </message>
    <message>
        <source>option %1: %3</source>
        <extracomment>%1: the option&apos;s name; %3: why its terms are refused, in English.</extracomment>
        <translation>Option %1: %3</translation>
    </message>
    <message>
        <source>%1 needs --schedule or --compare</source>
        <translation>%1 braucht --schedule oder --compare</translation>
    </message>
    <message>
        <source>--schedule and --compare cannot be combined</source>
        <translation>--schedule und --compare lassen sich nicht kombinieren</translation>
    </message>
    <message>
        <source>%1 needs --schedule</source>
        <translation>%1 braucht --schedule</translation>
    </message>
    <message>
        <source>--format pdf is not available with --compare (use text, csv or json)</source>
        <translation>--format pdf gibt es nicht mit --compare (text, csv oder json verwenden)</translation>
    </message>
    <message>
        <source>--format pdf needs --output FILE</source>
        <translation>--format pdf braucht --output FILE</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1: what was typed, as it is.</extracomment>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1: what was typed, as it is: a word that is no option nor an option&apos;s value.</extracomment>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option --compare: %1: &apos;%2&apos; is not one of %3</source>
        <extracomment>%1: the name of a field of --compare; %2: its value; %3: the values it takes (none translated).</extracomment>
        <translation>Option --compare: %1: &apos;%2&apos; ist keiner der Werte %3</translation>
    </message>
    <message>
        <source>option --compare: %1 is given twice</source>
        <extracomment>%1: the name of a field of --compare (not translated).</extracomment>
        <translation>Option --compare: %1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>option --compare: &apos;%1&apos; is not NAME=VALUE</source>
        <extracomment>%1: the name of a field of --compare (not translated); NAME=VALUE stays as it is.</extracomment>
        <translation>Option --compare: &apos;%1&apos; ist nicht NAME=VALUE</translation>
    </message>
    <message>
        <source>option --compare: %1: &apos;%2&apos; is not a number of at least 0 written with a point</source>
        <extracomment>%1: the name of a field of --compare; %2: its value (neither translated).</extracomment>
        <translation>Option --compare: %1: &apos;%2&apos; ist keine mit Punkt geschriebene Zahl von mindestens 0</translation>
    </message>
    <message>
        <source>option --compare: %1: &apos;%2&apos; is not a whole number of months of at least 1</source>
        <translation>Option --compare: %1: &apos;%2&apos; ist keine ganze Zahl von Monaten von mindestens 1</translation>
    </message>
    <message>
        <source>option --compare: %1: &apos;%2&apos; is not a whole number of payments (0: none)</source>
        <translation>Option --compare: %1: &apos;%2&apos; ist keine ganze Zahl von Raten (0: keine)</translation>
    </message>
    <message>
        <source>option --compare: %1: &apos;%2&apos; is not PERCENT@PAYMENT;... (rate at least 0, payment from 1; empty for none)</source>
        <translation>Option --compare: %1: &apos;%2&apos; ist nicht PERCENT@PAYMENT;... (Zinssatz mindestens 0, Rate ab 1; leer für keine)</translation>
    </message>
    <message>
        <source>option --compare: %1: &apos;%2&apos; is not yes or no</source>
        <extracomment>%1: the name of a field of --compare; %2: its value; yes and no stay as they are.</extracomment>
        <translation>Option --compare: %1: &apos;%2&apos; ist weder yes noch no</translation>
    </message>
    <message>
        <source>option --compare: %1: &apos;%2&apos; %3</source>
        <extracomment>%1: the name of a field of --compare; %2: its value; %3: why the terms are refused, in English.</extracomment>
        <translation>Option --compare: %1: &apos;%2&apos; %3</translation>
    </message>
    <message>
        <source>option --compare: unknown field &apos;%1&apos; (%3)</source>
        <extracomment>%1: the name typed; %3: the names --compare takes (neither translated).</extracomment>
        <translation>Option --compare: unbekanntes Feld &apos;%1&apos; (%3)</translation>
    </message>
    <message>
        <source>option --compare: no fields given (for example rate=8.25,points=2)</source>
        <translation>Option --compare: keine Felder angegeben (zum Beispiel rate=8.25,points=2)</translation>
    </message>
    <message>
        <source>Try &apos;varnello-chart --help&apos; for more information.</source>
        <translation>Mehr dazu mit &apos;varnello-chart --help&apos;.</translation>
    </message>
    <message>
        <source>--format pdf is not available here</source>
        <translation>--format pdf gibt es hier nicht</translation>
    </message>
    <message>
        <source>%1: cannot be opened</source>
        <extracomment>%1: the scenario file&apos;s name.</extracomment>
        <translation>%1: kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <extracomment>%1: the scenario file&apos;s name.</extracomment>
        <translation>%1: kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: key &quot;firstPayment&quot;: the chart tool dates payments from the 1st of a month</source>
        <extracomment>%1: the scenario file&apos;s name; &quot;firstPayment&quot; is a key of the file (not translated).</extracomment>
        <translation>%1: Schlüssel &quot;firstPayment&quot;: das Tabellenprogramm datiert die Raten ab dem 1. eines Monats</translation>
    </message>
</context>
<context>
    <name>vn::Compare</name>
    <message>
        <source>%1 a month</source>
        <translation>%1 im Monat</translation>
    </message>
    <message>
        <source>%1 twice a month</source>
        <translation>%1 zweimal im Monat</translation>
    </message>
    <message>
        <source>%1 every two weeks</source>
        <translation>%1 alle zwei Wochen</translation>
    </message>
    <message>
        <source>%1 a week</source>
        <translation>%1 pro Woche</translation>
    </message>
    <message>
        <source>%1 every four weeks</source>
        <translation>%1 alle vier Wochen</translation>
    </message>
    <message>
        <source>%1 a quarter</source>
        <translation>%1 im Quartal</translation>
    </message>
    <message>
        <source>Up-front charges</source>
        <translation>Vorab-Kosten</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Monatliche Rate</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Final payment</source>
        <translation>Schlussrate</translation>
    </message>
    <message>
        <source>Highest payment</source>
        <translation>Höchste Rate</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Finance charge</source>
        <translation>Kreditkosten</translation>
    </message>
    <message numerus="yes">
        <source>Cost if kept %n year(s)</source>
        <translation>
            <numerusform>Kosten bei %n Jahr</numerusform>
            <numerusform>Kosten bei %n Jahren</numerusform>
        </translation>
    </message>
    <message>
        <source>Cost over the whole term</source>
        <translation>Kosten über die ganze Laufzeit</translation>
    </message>
    <message>
        <source>%1 (payment %2)</source>
        <translation>%1 (Rate %2)</translation>
    </message>
    <message>
        <source>%1 (payment %2, %3)</source>
        <extracomment>The highest payment, its number and its date.</extracomment>
        <translation>%1 (Rate %2, %3)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Break-even: -</source>
        <translation>Gewinnschwelle: -</translation>
    </message>
    <message>
        <source>Break-even: none</source>
        <translation>Gewinnschwelle: keine</translation>
    </message>
    <message>
        <source>Break-even: none within the term</source>
        <translation>Gewinnschwelle: keine innerhalb der Laufzeit</translation>
    </message>
    <message numerus="yes">
        <source>Break-even: none within the %n year(s) chosen</source>
        <translation>
            <numerusform>Gewinnschwelle: keine im gewählten %n Jahr</numerusform>
            <numerusform>Gewinnschwelle: keine in den gewählten %n Jahren</numerusform>
        </translation>
    </message>
    <message>
        <source>Break-even: from month %1 (offer %2&apos;s payment %3)</source>
        <extracomment>%1 months from the loan, %2 the offer (A or B), %3 its payment&apos;s number, %4 that payment&apos;s date.</extracomment>
        <translation>Gewinnschwelle: ab Monat %1 (Rate %3 von Angebot %2)</translation>
    </message>
    <message>
        <source>Break-even: from month %1 (offer %2&apos;s payment %3, %4)</source>
        <translation>Gewinnschwelle: ab Monat %1 (Rate %3 von Angebot %2, %4)</translation>
    </message>
    <message>
        <source>Break-even: from the first payment</source>
        <translation>Gewinnschwelle: ab der ersten Rate</translation>
    </message>
    <message numerus="yes">
        <source>Break-even: after %n payment(s)</source>
        <translation>
            <numerusform>Gewinnschwelle: nach %n Rate</numerusform>
            <numerusform>Gewinnschwelle: nach %n Raten</numerusform>
        </translation>
    </message>
    <message>
        <source>Simple payback: -</source>
        <translation>Einfache Amortisation: -</translation>
    </message>
    <message numerus="yes">
        <source>Simple payback: %n month(s)</source>
        <translation>
            <numerusform>Einfache Amortisation: %n Monat</numerusform>
            <numerusform>Einfache Amortisation: %n Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Simple payback: %n payment(s)</source>
        <translation>
            <numerusform>Einfache Amortisation: %n Rate</numerusform>
            <numerusform>Einfache Amortisation: %n Raten</numerusform>
        </translation>
    </message>
    <message>
        <source>Simple payback: none within the term</source>
        <translation>Einfache Amortisation: keine innerhalb der Laufzeit</translation>
    </message>
    <message>
        <source>Simple payback: none</source>
        <translation>Einfache Amortisation: keine</translation>
    </message>
    <message>
        <source>Valid results cannot be calculated for these offers.</source>
        <translation>Für diese Angebote lassen sich keine gültigen Ergebnisse berechnen.</translation>
    </message>
    <message>
        <source>An amount must not exceed %1.</source>
        <translation>Ein Betrag darf %1 nicht übersteigen.</translation>
    </message>
    <message>
        <source>Offer %1: %2</source>
        <extracomment>%1 is A or B, %2 why that offer&apos;s schedule cannot be built.</extracomment>
        <translation>Angebot %1: %2</translation>
    </message>
    <message>
        <source>Over the whole term, both offers cost the same.</source>
        <translation>Über die ganze Laufzeit kosten beide Angebote gleich viel.</translation>
    </message>
    <message numerus="yes">
        <source>Over %n year(s), both offers cost the same.</source>
        <translation>
            <numerusform>In %n Jahr kosten beide Angebote gleich viel.</numerusform>
            <numerusform>In %n Jahren kosten beide Angebote gleich viel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Over the whole term, A costs %1 less.</source>
        <translation>Über die ganze Laufzeit kostet A %1 weniger.</translation>
    </message>
    <message numerus="yes">
        <source>Over %n year(s), A costs %1 less.</source>
        <translation>
            <numerusform>In %n Jahr kostet A %1 weniger.</numerusform>
            <numerusform>In %n Jahren kostet A %1 weniger.</numerusform>
        </translation>
    </message>
    <message>
        <source>Over the whole term, B costs %1 less.</source>
        <translation>Über die ganze Laufzeit kostet B %1 weniger.</translation>
    </message>
    <message numerus="yes">
        <source>Over %n year(s), B costs %1 less.</source>
        <translation>
            <numerusform>In %n Jahr kostet B %1 weniger.</numerusform>
            <numerusform>In %n Jahren kostet B %1 weniger.</numerusform>
        </translation>
    </message>
    <message>
        <source>B costs %1 more up front</source>
        <translation>B kostet vorab %1 mehr</translation>
    </message>
    <message>
        <source>B costs %1 less up front</source>
        <translation>B kostet vorab %1 weniger</translation>
    </message>
    <message>
        <source>B costs the same up front</source>
        <translation>B kostet vorab gleich viel</translation>
    </message>
    <message>
        <source> and pays %1 less a year</source>
        <translation> und zahlt im Jahr %1 weniger</translation>
    </message>
    <message>
        <source> and pays %1 more a year</source>
        <translation> und zahlt im Jahr %1 mehr</translation>
    </message>
    <message>
        <source> and pays the same a year</source>
        <translation> und zahlt im Jahr gleich viel</translation>
    </message>
    <message>
        <source> and saves %1 a month</source>
        <translation> und spart %1 im Monat</translation>
    </message>
    <message>
        <source> and saves %1 a payment</source>
        <translation> und spart %1 je Rate</translation>
    </message>
    <message>
        <source> and costs %1 more a month</source>
        <translation> und kostet %1 mehr im Monat</translation>
    </message>
    <message>
        <source> and costs %1 more a payment</source>
        <translation> und kostet %1 mehr je Rate</translation>
    </message>
    <message>
        <source> and has the same monthly payment</source>
        <translation> und hat dieselbe Monatsrate</translation>
    </message>
    <message>
        <source> and has the same payment</source>
        <translation> und hat dieselbe Rate</translation>
    </message>
    <message>
        <source>; it does not become the cheaper loan within the term</source>
        <translation>; es wird innerhalb der Laufzeit nicht das günstigere Darlehen</translation>
    </message>
    <message numerus="yes">
        <source>; it does not become the cheaper loan within the %n year(s) chosen</source>
        <translation>
            <numerusform>; es wird im gewählten %n Jahr nicht das günstigere Darlehen</numerusform>
            <numerusform>; es wird in den gewählten %n Jahren nicht das günstigere Darlehen</numerusform>
        </translation>
    </message>
    <message>
        <source>; it becomes the cheaper loan from month %1 (offer %2&apos;s payment %3)</source>
        <translation>; ab Monat %1 (Rate %3 von Angebot %2) ist es das günstigere Darlehen</translation>
    </message>
    <message>
        <source>; it becomes the cheaper loan from month %1 (offer %2&apos;s payment %3, %4)</source>
        <translation>; ab Monat %1 (Rate %3 von Angebot %2, %4) ist es das günstigere Darlehen</translation>
    </message>
    <message>
        <source>; it is the cheaper loan from the first payment</source>
        <translation>; es ist ab der ersten Rate das günstigere Darlehen</translation>
    </message>
    <message numerus="yes">
        <source>; it becomes the cheaper loan after %n payment(s)</source>
        <translation>
            <numerusform>; nach %n Rate wird es das günstigere Darlehen</numerusform>
            <numerusform>; nach %n Raten wird es das günstigere Darlehen</numerusform>
        </translation>
    </message>
    <message>
        <source> (it cost no more than A from payment %1, but more again from payment %2)</source>
        <translation> (ab Rate %1 kostete es nicht mehr als A, ab Rate %2 aber wieder mehr)</translation>
    </message>
    <message>
        <source> (it cost no more than A from month %1, but more again from month %2)</source>
        <translation> (ab Monat %1 kostete es nicht mehr als A, ab Monat %2 aber wieder mehr)</translation>
    </message>
    <message>
        <source> No simple payback within the term.</source>
        <translation> Keine einfache Amortisation innerhalb der Laufzeit.</translation>
    </message>
    <message>
        <source> No simple payback.</source>
        <translation> Keine einfache Amortisation.</translation>
    </message>
    <message>
        <source> Simple payback of offer A: no extra charges.</source>
        <translation> Einfache Amortisation von Angebot A: keine Mehrkosten.</translation>
    </message>
    <message>
        <source> Simple payback: no extra charges.</source>
        <translation> Einfache Amortisation: keine Mehrkosten.</translation>
    </message>
    <message numerus="yes">
        <source> Simple payback of offer A: %n month(s).</source>
        <translation>
            <numerusform> Einfache Amortisation von Angebot A: %n Monat.</numerusform>
            <numerusform> Einfache Amortisation von Angebot A: %n Monate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Simple payback: %n month(s).</source>
        <translation>
            <numerusform> Einfache Amortisation: %n Monat.</numerusform>
            <numerusform> Einfache Amortisation: %n Monate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Simple payback of offer A: %n payment(s).</source>
        <translation>
            <numerusform> Einfache Amortisation von Angebot A: %n Rate.</numerusform>
            <numerusform> Einfache Amortisation von Angebot A: %n Raten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Simple payback: %n payment(s).</source>
        <translation>
            <numerusform> Einfache Amortisation: %n Rate.</numerusform>
            <numerusform> Einfache Amortisation: %n Raten.</numerusform>
        </translation>
    </message>
    <message>
        <source>A and B cost the same.</source>
        <translation>A und B kosten gleich viel.</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Zahlungen</translation>
    </message>
    <message>
        <source>Compounding</source>
        <translation>Verzinsung</translation>
    </message>
    <message>
        <source>Balloon with payment</source>
        <translation>Schlussrate mit Rate</translation>
    </message>
    <message>
        <source>Interest-only payments</source>
        <translation>Tilgungsfreie Raten</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Zinsänderungen</translation>
    </message>
    <message>
        <source>Keep the payment</source>
        <translation>Rate beibehalten</translation>
    </message>
    <message>
        <source>Adjustable rate</source>
        <translation>Variabler Zinssatz</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Offer A</source>
        <translation>Angebot A</translation>
    </message>
    <message>
        <source>Offer B</source>
        <translation>Angebot B</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Term (months)</source>
        <translation>Laufzeit (Monate)</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Disagio</translation>
    </message>
    <message>
        <source>Other charges</source>
        <translation>Sonstige Gebühren</translation>
    </message>
    <message>
        <source>Over the whole term, offer A costs %1 less.</source>
        <translation>Über die ganze Laufzeit kostet Angebot A %1 weniger.</translation>
    </message>
    <message numerus="yes">
        <source>Over %n year(s), offer A costs %1 less.</source>
        <translation>
            <numerusform>In %n Jahr kostet Angebot A %1 weniger.</numerusform>
            <numerusform>In %n Jahren kostet Angebot A %1 weniger.</numerusform>
        </translation>
    </message>
    <message>
        <source>Over the whole term, offer B costs %1 less.</source>
        <translation>Über die ganze Laufzeit kostet Angebot B %1 weniger.</translation>
    </message>
    <message numerus="yes">
        <source>Over %n year(s), offer B costs %1 less.</source>
        <translation>
            <numerusform>In %n Jahr kostet Angebot B %1 weniger.</numerusform>
            <numerusform>In %n Jahren kostet Angebot B %1 weniger.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <extracomment>The term: %n months (a numeral).</extracomment>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>Term</source>
        <extracomment>Row caption of the chart tool&apos;s comparison: the term of each offer.</extracomment>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Fees</source>
        <extracomment>Row caption of the chart tool&apos;s comparison: each offer&apos;s other charges.</extracomment>
        <translation>Gebühren</translation>
    </message>
    <message numerus="yes">
        <source>Cost over %n years</source>
        <extracomment>Row caption: each offer&apos;s cost over the %n years it is kept (a numeral).</extracomment>
        <translation>
            <numerusform>Kosten in %n Jahr</numerusform>
            <numerusform>Kosten in %n Jahren</numerusform>
        </translation>
    </message>
    <message>
        <source>Comparison of two offers on a loan of %1</source>
        <translation>Vergleich zweier Angebote für ein Darlehen von %1</translation>
    </message>
    <message>
        <source>month %1 (offer %2&apos;s payment %3)</source>
        <extracomment>A moment: %1 months from the loan (a number with one decimal), %2 the offer (A or B), %3 its payment&apos;s number.</extracomment>
        <translation>Monat %1 (Rate %3 von Angebot %2)</translation>
    </message>
    <message>
        <source>month %1 (offer %2&apos;s payment %3, %4)</source>
        <extracomment>A moment as above; %4: the payment&apos;s date.</extracomment>
        <translation>Monat %1 (Rate %3 von Angebot %2, %4)</translation>
    </message>
    <message numerus="yes">
        <source>Break-even: none within the %n year(s) kept.</source>
        <extracomment>%n: the years the offers are kept (a numeral).</extracomment>
        <translation>
            <numerusform>Gewinnschwelle: keine innerhalb der Haltedauer von %n Jahr.</numerusform>
            <numerusform>Gewinnschwelle: keine innerhalb der Haltedauer von %n Jahren.</numerusform>
        </translation>
    </message>
    <message>
        <source>Break-even: none within the term.</source>
        <translation>Gewinnschwelle: keine innerhalb der Laufzeit.</translation>
    </message>
    <message>
        <source>Break-even: from payment %1 on, offer B has cost no more than offer A.</source>
        <extracomment>%1: the payment&apos;s number.</extracomment>
        <translation>Gewinnschwelle: ab Rate %1 hat Angebot B nicht mehr gekostet als Angebot A.</translation>
    </message>
    <message>
        <source>Break-even: from %1 on, offer B has cost no more than offer A.</source>
        <extracomment>%1: a moment, &quot;month 26.3 (offer B&apos;s payment 57)&quot;.</extracomment>
        <translation>Gewinnschwelle: ab %1 hat Angebot B nicht mehr gekostet als Angebot A.</translation>
    </message>
    <message>
        <source>Offer B had cost no more than offer A from payment %1, but cost more again from payment %2.</source>
        <extracomment>%1 and %2: payments&apos; numbers.</extracomment>
        <translation>Angebot B kostete ab Rate %1 nicht mehr als Angebot A, ab Rate %2 aber wieder mehr.</translation>
    </message>
    <message>
        <source>Offer B had cost no more than offer A from %1, but cost more again from %2.</source>
        <extracomment>%1 and %2: moments, &quot;month 26.3 (offer B&apos;s payment 57)&quot;.</extracomment>
        <translation>Angebot B kostete ab %1 nicht mehr als Angebot A, ab %2 aber wieder mehr.</translation>
    </message>
    <message numerus="yes">
        <source>Simple payback: %n months of the lower payments repay the lower-rate offer&apos;s extra charges.</source>
        <translation>
            <numerusform>Einfache Amortisation: %n Monat der niedrigeren Raten gleicht die Mehrkosten des Angebots mit dem niedrigeren Zinssatz aus.</numerusform>
            <numerusform>Einfache Amortisation: %n Monate der niedrigeren Raten gleichen die Mehrkosten des Angebots mit dem niedrigeren Zinssatz aus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Simple payback: %n months of the lower payment repay the lower-rate offer&apos;s extra charges.</source>
        <translation>
            <numerusform>Einfache Amortisation: %n Monat der niedrigeren Rate gleicht die Mehrkosten des Angebots mit dem niedrigeren Zinssatz aus.</numerusform>
            <numerusform>Einfache Amortisation: %n Monate der niedrigeren Rate gleichen die Mehrkosten des Angebots mit dem niedrigeren Zinssatz aus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Simple payback: none within the term.</source>
        <translation>Einfache Amortisation: keine innerhalb der Laufzeit.</translation>
    </message>
    <message>
        <source>Simple payback: none (equal rates, or no lower payment).</source>
        <translation>Einfache Amortisation: keine (gleiche Zinssätze oder keine niedrigere Rate).</translation>
    </message>
    <message>
        <source>APRC</source>
        <extracomment>Row caption: the annual percentage rate of charge (EU rule).</extracomment>
        <translation>Eff. Jahreszins</translation>
    </message>
    <message>
        <source>APR</source>
        <extracomment>Row caption: the annual percentage rate (US rule).</extracomment>
        <translation>Eff. Jahreszins</translation>
    </message>
    <message>
        <source>Simple payback: no extra charges</source>
        <translation>Einfache Amortisation: keine Mehrkosten</translation>
    </message>
    <message>
        <source>Simple payback: the lower-rate offer has no extra charges.</source>
        <translation>Einfache Amortisation: Das Angebot mit dem niedrigeren Zinssatz hat keine Mehrkosten.</translation>
    </message>
</context>
<context>
    <name>vn::Engine</name>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation>Tabelle der Monatsraten</translation>
    </message>
    <message>
        <source>Chart of Loan Amounts</source>
        <translation>Tabelle der Darlehensbeträge</translation>
    </message>
    <message>
        <source>Chart of Interest Rates</source>
        <translation>Tabelle der Zinssätze</translation>
    </message>
    <message>
        <source>Chart of Terms in Months</source>
        <translation>Tabelle der Laufzeiten in Monaten</translation>
    </message>
    <message>
        <source>Monthly payments</source>
        <translation>Monatsraten</translation>
    </message>
    <message>
        <source>Loan amounts</source>
        <translation>Darlehensbeträge</translation>
    </message>
    <message>
        <source>Interest rates</source>
        <translation>Zinssätze</translation>
    </message>
    <message>
        <source>Terms in months</source>
        <translation>Laufzeiten in Monaten</translation>
    </message>
    <message>
        <source> Grid is displaying Payment Amounts</source>
        <translation> Die Tabelle zeigt Monatsraten</translation>
    </message>
    <message>
        <source> Grid is displaying Loan Amounts</source>
        <translation> Die Tabelle zeigt Darlehensbeträge</translation>
    </message>
    <message>
        <source> Grid is displaying Interest Rates</source>
        <translation> Die Tabelle zeigt Zinssätze</translation>
    </message>
    <message>
        <source> Grid is displaying Term in Months</source>
        <translation> Die Tabelle zeigt Laufzeiten in Monaten</translation>
    </message>
    <message>
        <source> Loan / Rate</source>
        <extracomment>The grid&apos;s corner cell: the quantities of its rows / its columns.</extracomment>
        <translation> Darl. / Zins</translation>
    </message>
    <message>
        <source> Pmt / Rate</source>
        <extracomment>The grid&apos;s corner cell: the quantities of its rows / its columns (Pmt: monthly payment).</extracomment>
        <translation> Rate / Zins</translation>
    </message>
    <message>
        <source> Loan / Pmt</source>
        <extracomment>The grid&apos;s corner cell: the quantities of its rows / its columns (Pmt: monthly payment).</extracomment>
        <translation> Darl. / Rate</translation>
    </message>
    <message>
        <source>Loan</source>
        <extracomment>Row caption of an input in the main window: the loan amount.</extracomment>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Months</source>
        <extracomment>Row caption of an input in the main window: the term in months.</extracomment>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Rate</source>
        <extracomment>Row caption of an input in the main window: the annual interest rate.</extracomment>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>PMT</source>
        <extracomment>Row caption of an input in the main window: the monthly payment (short form).</extracomment>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By</source>
        <translation>Darlehen erhöhen um</translation>
    </message>
    <message>
        <source>Increment Interest Rates By</source>
        <translation>Zinssätze erhöhen um</translation>
    </message>
    <message>
        <source>Increment Payments By</source>
        <translation>Raten erhöhen um</translation>
    </message>
    <message>
        <source>Loan Amount:</source>
        <translation>Darlehensbetrag:</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Laufzeit:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Zinssatz:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Monatsrate:</translation>
    </message>
    <message>
        <source>Loan Amounts incremented by </source>
        <extracomment>Followed by the increment, e.g. &quot;$1000&quot;.</extracomment>
        <translation>Darlehensbeträge in Schritten von </translation>
    </message>
    <message>
        <source>Interest Rates incremented by </source>
        <extracomment>Followed by the increment, e.g. &quot;1/4%&quot;.</extracomment>
        <translation>Zinssätze in Schritten von </translation>
    </message>
    <message>
        <source>Payment Amounts incremented by </source>
        <extracomment>Followed by the increment, e.g. &quot;$75&quot;.</extracomment>
        <translation>Monatsraten in Schritten von </translation>
    </message>
</context>
<context>
    <name>vn::Loan</name>
    <message>
        <source>%1: %2 has more decimals than the currency&apos;s %3.</source>
        <extracomment>%1: the loan&apos;s key of the amount (not translated); %2: the amount; %3: the currency&apos;s decimals.</extracomment>
        <translation>%1: %2 hat mehr Nachkommastellen als die %3 der Währung.</translation>
    </message>
    <message>
        <source>%1: payment %2 is after the last payment (%3).</source>
        <extracomment>%1: the loan&apos;s key of the extra (not translated); %2: its payment; %3: the last payment.</extracomment>
        <translation>%1: Rate %2 liegt nach der letzten Rate (%3).</translation>
    </message>
    <message>
        <source>%1: the last payment would fall after the year %2.</source>
        <extracomment>%1: the loan&apos;s key of the first payment date (not translated); %2: the last year a date can have.</extracomment>
        <translation>%1: die letzte Rate läge nach dem Jahr %2.</translation>
    </message>
    <message>
        <source>The loan amount must be more than %1.</source>
        <translation>Der Darlehensbetrag muss größer als %1 sein.</translation>
    </message>
    <message>
        <source>The term must be at least 1 month.</source>
        <translation>Die Laufzeit muss mindestens 1 Monat betragen.</translation>
    </message>
    <message>
        <source>The payment must be more than %1.</source>
        <translation>Die Rate muss größer als %1 sein.</translation>
    </message>
    <message>
        <source>The interest rate must not be negative.</source>
        <translation>Der Zinssatz darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>A payment of %1 only equals the first month&apos;s interest, so the loan is never repaid.</source>
        <translation>Eine Rate von %1 deckt genau nur die Zinsen des ersten Monats, daher wird das Darlehen nie getilgt.</translation>
    </message>
    <message>
        <source>A payment of %1 only equals the first period&apos;s interest, so the loan is never repaid.</source>
        <translation>Eine Rate von %1 deckt genau nur die Zinsen der ersten Periode, daher wird das Darlehen nie getilgt.</translation>
    </message>
    <message>
        <source>A payment of %1 does not cover the first month&apos;s interest of %2, so the loan is never repaid.</source>
        <translation>Eine Rate von %1 deckt die Zinsen des ersten Monats von %2 nicht, daher wird das Darlehen nie getilgt.</translation>
    </message>
    <message>
        <source>A payment of %1 does not cover the first period&apos;s interest of %2, so the loan is never repaid.</source>
        <translation>Eine Rate von %1 deckt die Zinsen der ersten Periode von %2 nicht, daher wird das Darlehen nie getilgt.</translation>
    </message>
    <message>
        <source>The schedule stops at %1 payments: a term of %2 months is longer.</source>
        <extracomment>%1: the most payments a schedule has; %2: the term in months.</extracomment>
        <translation>Der Tilgungsplan endet nach %1 Raten: eine Laufzeit von %2 Monaten ist länger.</translation>
    </message>
    <message>
        <source>The schedule stops at %1 payments, and the loan is not repaid within them.</source>
        <translation>Der Tilgungsplan endet nach %1 Raten, und das Darlehen ist darin nicht getilgt.</translation>
    </message>
    <message>
        <source>An amount must not exceed %1.</source>
        <translation>Ein Betrag darf %1 nicht übersteigen.</translation>
    </message>
    <message>
        <source>An extra payment must not be negative.</source>
        <translation>Eine Sondertilgung darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>Semi-monthly payments fall on the 1st and 16th or on the 15th and the month&apos;s last day; the first payment must be on one of those days.</source>
        <translation>Halbmonatliche Raten fallen auf den 1. und 16. oder auf den 15. und den letzten Tag des Monats; die erste Rate muss auf einen dieser Tage fallen.</translation>
    </message>
    <message>
        <source>Semi-monthly payments need the first payment date.</source>
        <translation>Halbmonatliche Raten brauchen das Datum der ersten Rate.</translation>
    </message>
    <message>
        <source>An actual day count needs the loan date or the first payment date.</source>
        <translation>Eine taggenaue Zählung braucht das Auszahlungsdatum oder das Datum der ersten Rate.</translation>
    </message>
    <message>
        <source>A date is not a calendar date.</source>
        <translation>Ein Datum ist kein Kalenderdatum.</translation>
    </message>
    <message>
        <source>The first payment must come after the loan date.</source>
        <translation>Die erste Rate muss nach dem Auszahlungsdatum liegen.</translation>
    </message>
    <message>
        <source>Compounding other than at each payment needs the 30/360 day count.</source>
        <translation>Eine Verzinsung, die nicht mit jeder Rate erfolgt, braucht die Tageszählung 30/360.</translation>
    </message>
    <message>
        <source>Rate changes must come in the order of their payments, from payment 1 on, with rates that are not negative.</source>
        <translation>Zinsänderungen müssen in der Reihenfolge ihrer Raten kommen, ab Rate 1, mit Zinssätzen, die nicht negativ sind.</translation>
    </message>
    <message>
        <source>A rate change from payment %1 comes after the last payment, %2.</source>
        <extracomment>%1: the payment the rate changes from; %2: the number of the last payment.</extracomment>
        <translation>Eine Zinsänderung ab Rate %1 liegt nach der letzten Rate, %2.</translation>
    </message>
    <message>
        <source>A balloon with payment %1 comes after the last payment, %2.</source>
        <extracomment>%1: the payment of the balloon; %2: the number of the last payment.</extracomment>
        <translation>Eine Schlussrate mit Rate %1 liegt nach der letzten Rate, %2.</translation>
    </message>
    <message>
        <source>Interest-only payments (%1) exceed the loan&apos;s %2 payments.</source>
        <extracomment>%1: the interest-only payments; %2: all the loan&apos;s payments.</extracomment>
        <translation>Die Raten nur mit Zinsen (%1) übersteigen die %2 Raten des Darlehens.</translation>
    </message>
    <message>
        <source>A payment of %1 does not cover the interest of %2 from payment %3 on, so the loan is never repaid.</source>
        <extracomment>%1: the payment; %2: the interest of one period; %3: the payment&apos;s number.</extracomment>
        <translation>Eine Rate von %1 deckt die Zinsen von %2 ab Rate %3 nicht, daher wird das Darlehen nie getilgt.</translation>
    </message>
    <message>
        <source>This cell has no value: the calculation fails (%1).</source>
        <extracomment>%1: the calculation&apos;s error message.</extracomment>
        <translation>Diese Zelle hat keinen Wert: die Berechnung schlägt fehl (%1).</translation>
    </message>
    <message>
        <source>This cell has no value: %1.</source>
        <extracomment>%1: why a text is no number.</extracomment>
        <translation>Diese Zelle hat keinen Wert: %1.</translation>
    </message>
    <message>
        <source>There is no such cell in this table.</source>
        <translation>Diese Tabelle hat keine solche Zelle.</translation>
    </message>
    <message>
        <source>The balance passes %1 with payment %2: the payments do not repay the loan.</source>
        <extracomment>%1: the largest balance a schedule holds; %2: the payment whose balance passes it.</extracomment>
        <translation>Der Saldo übersteigt mit Rate %2 den Betrag von %1: Die Raten tilgen das Darlehen nicht.</translation>
    </message>
</context>
<context>
    <name>vn::OfferTermsDialog</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>6.5@61; 7@121</source>
        <extracomment>An example of the list&apos;s form: the rate from a payment, changes separated by semicolons.</extracomment>
        <translation>6,5@61; 7@121</translation>
    </message>
    <message>
        <source>&amp;Keep the payment at a rate change</source>
        <translation>Rate bei Zinsänderung &amp;beibehalten</translation>
    </message>
    <message>
        <source>&amp;Adjustable rate</source>
        <translation>&amp;Variabler Zinssatz</translation>
    </message>
    <message>
        <source>&amp;Balloon with payment</source>
        <translation>&amp;Schlussrate mit Rate</translation>
    </message>
    <message>
        <source>The rate changes are not a list such as %1.</source>
        <translation>Die Zinsänderungen sind keine Liste wie %1.</translation>
    </message>
    <message>
        <source>The adjustable-rate terms cannot be read: %1.</source>
        <translation>Die Bedingungen des variablen Zinssatzes sind nicht lesbar: %1.</translation>
    </message>
    <message>
        <source>Interest-o&amp;nly payments</source>
        <translation>&amp;Tilgungsfreie Raten</translation>
    </message>
    <message>
        <source>Rate c&amp;hanges (%@payment)</source>
        <translation>&amp;Zinsänderungen (%@Rate)</translation>
    </message>
</context>
<context>
    <name>vn::ProductPicture</name>
    <message>
        <source>Fixed-rate loan calculator</source>
        <translation>Rechner für Festzinsdarlehen</translation>
    </message>
</context>
<context>
    <name>vn::SaveFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>vn::ScenarioDocument</name>
    <message>
        <source>&amp;Open Scenario...</source>
        <translation>Szenario ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save Scenario</source>
        <translation>Szenario &amp;speichern</translation>
    </message>
    <message>
        <source>Save Scenario &amp;As...</source>
        <translation>Szenario speichern &amp;unter...</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <extracomment>The main window&apos;s title with a scenario open: the file&apos;s name, the unsaved mark, the program.</extracomment>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Varnello scenarios (*.varnello)</source>
        <translation>Varnello-Szenarien (*.varnello)</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Open Scenario</source>
        <translation>Szenario öffnen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>vn::Schedule</name>
    <message>
        <source>Total paid</source>
        <translation>Insgesamt gezahlt</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Zahlungen</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>Column header: the payment&apos;s number.</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>payment %1</source>
        <translation>Rate %1</translation>
    </message>
    <message>
        <source>payment %1 (%2)</source>
        <extracomment>The payment&apos;s number and its date.</extracomment>
        <translation>Rate %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n payment(s)</source>
        <translation>
            <numerusform>%n Rate</numerusform>
            <numerusform>%n Raten</numerusform>
        </translation>
    </message>
    <message>
        <source>Number of payments</source>
        <translation>Anzahl der Raten</translation>
    </message>
    <message>
        <source>Final payment</source>
        <translation>Letzte Rate</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Paid off with</source>
        <translation>Getilgt mit</translation>
    </message>
    <message>
        <source>Principal exceeds interest from</source>
        <translation>Tilgung übersteigt Zinsen ab</translation>
    </message>
    <message>
        <source>no payment</source>
        <translation>keiner Rate</translation>
    </message>
    <message>
        <source>Term</source>
        <extracomment>Summary caption: a note on the schedule&apos;s term.</extracomment>
        <translation>Laufzeit</translation>
    </message>
    <message numerus="yes">
        <source>The schedule has %n payment(s) more than the cell shows (%1 against %2): the payment is rounded to the cent.</source>
        <extracomment>%n: the payments beyond the cell&apos;s term; %1 the schedule&apos;s payments, %2 the cell&apos;s.</extracomment>
        <translation>
            <numerusform>Der Plan hat %n Rate mehr, als die Zelle zeigt (%1 gegenüber %2): Die Rate ist auf den Cent gerundet.</numerusform>
            <numerusform>Der Plan hat %n Raten mehr, als die Zelle zeigt (%1 gegenüber %2): Die Rate ist auf den Cent gerundet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation>Sondertilgungen</translation>
    </message>
    <message>
        <source>Paid off sooner by</source>
        <translation>Früher getilgt um</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Gesparte Zinsen</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <extracomment>The cell of the grid: its column and row numbers.</extracomment>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>Loan %1   Rate %2   Term until paid off (the cell shows %3 months)   Payment %4</source>
        <extracomment>The cell&apos;s loan; %3: the term in months that the cell shows (a number with decimals).</extracomment>
        <translation>Darlehen %1   Zinssatz %2   Laufzeit bis zur Tilgung (die Zelle zeigt %3 Monate)   Rate %4</translation>
    </message>
    <message>
        <source>Loan %1   Rate %2   Term %3 months   Payment %4</source>
        <extracomment>The cell&apos;s loan: amount, annual rate, term in months and monthly payment.</extracomment>
        <translation>Darlehen %1   Zinssatz %2   Laufzeit %3 Monate   Rate %4</translation>
    </message>
    <message>
        <source>Payments a year</source>
        <translation>Raten pro Jahr</translation>
    </message>
    <message>
        <source>Highest payment</source>
        <translation>Höchste Rate</translation>
    </message>
    <message>
        <source>Interest only</source>
        <translation>Nur Zinsen</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Schlussrate</translation>
    </message>
    <message>
        <source>Prepaid interest</source>
        <translation>Vorausbezahlte Zinsen</translation>
    </message>
    <message>
        <source>Odd days&apos; interest in the first payment</source>
        <translation>Zinsen der Resttage in der ersten Rate</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Zinsänderungen</translation>
    </message>
    <message>
        <source>Paid</source>
        <extracomment>Column header of the yearly schedule: what the year&apos;s payments and extras paid.</extracomment>
        <translation>Gezahlt</translation>
    </message>
    <message>
        <source>Paid off</source>
        <extracomment>Summary caption: the payment, or its date, that pays the loan off.</extracomment>
        <translation>Getilgt</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>Summary value: principal never exceeds interest.</extracomment>
        <translation>nie</translation>
    </message>
    <message>
        <source>Payments sooner</source>
        <extracomment>Summary caption: how many payments fewer the extra payments make.</extracomment>
        <translation>Raten früher getilgt</translation>
    </message>
    <message>
        <source>APRC</source>
        <translation>Effektiver Jahreszins</translation>
    </message>
    <message>
        <source>Annual Percentage Rate</source>
        <translation>Effektiver Jahreszins</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>The APRC assumes the rates shown.</source>
        <translation>Der effektive Jahreszins setzt die gezeigten Zinssätze voraus.</translation>
    </message>
    <message>
        <source>The APR assumes the rates shown.</source>
        <translation>Der effektive Jahreszins setzt die gezeigten Zinssätze voraus.</translation>
    </message>
    <message>
        <source>Finance Charge</source>
        <translation>Kreditkosten</translation>
    </message>
    <message>
        <source>Amount Financed</source>
        <translation>Nettodarlehensbetrag</translation>
    </message>
    <message>
        <source>Total of Payments</source>
        <translation>Summe der Zahlungen</translation>
    </message>
    <message>
        <source>Repayment schedule of the loan table&apos;s cell %1,%2</source>
        <translation>Tilgungsplan der Zelle %1,%2 der Darlehenstabelle</translation>
    </message>
    <message>
        <source>Repayment schedule of the rate table&apos;s cell %1,%2</source>
        <translation>Tilgungsplan der Zelle %1,%2 der Zinstabelle</translation>
    </message>
    <message>
        <source>Repayment schedule of the term table&apos;s cell %1,%2</source>
        <translation>Tilgungsplan der Zelle %1,%2 der Laufzeittabelle</translation>
    </message>
    <message>
        <source>Repayment schedule of the payment table&apos;s cell %1,%2</source>
        <translation>Tilgungsplan der Zelle %1,%2 der Ratentabelle</translation>
    </message>
    <message>
        <source>Loan %1   Rate %2   No fixed term   Payment %3</source>
        <translation>Darlehen %1   Zinssatz %2   Keine feste Laufzeit   Rate %3</translation>
    </message>
    <message>
        <source>Extra %1 a month from payment %2</source>
        <extracomment>%1: the extra amount; %2: the payment it starts with.</extracomment>
        <translation>Sondertilgung %1 monatlich ab Rate %2</translation>
    </message>
    <message>
        <source>Lump sum %1 with payment %2</source>
        <extracomment>%1: the lump sum; %2: the payment it comes with.</extracomment>
        <translation>Einmalzahlung %1 mit Rate %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A summary caption and its colon.</extracomment>
        <translation>%1:</translation>
    </message>
    <message numerus="yes">
        <source>The schedule has %n payment(s) more than the cell&apos;s term of %1 shows: the payment is whole cents, the final one pays the rest.</source>
        <extracomment>%n: the payments beyond the cell&apos;s term; %1: the payments of the cell&apos;s term.</extracomment>
        <translation>
            <numerusform>Der Plan hat %n Rate mehr, als die Laufzeit der Zelle mit %1 zeigt: Die Rate ist in ganzen Cent, die letzte zahlt den Rest.</numerusform>
            <numerusform>Der Plan hat %n Raten mehr, als die Laufzeit der Zelle mit %1 zeigt: Die Rate ist in ganzen Cent, die letzte zahlt den Rest.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cost of credit is that of the schedule without extra payments.</source>
        <translation>Die Kreditkosten sind die des Plans ohne Sondertilgungen.</translation>
    </message>
    <message>
        <source>monthly</source>
        <extracomment>A frequency of payments in a summary line: &quot;12 (monthly, compounding monthly, day count 30/360)&quot;.</extracomment>
        <translation>monatlich</translation>
    </message>
    <message>
        <source>semi-monthly</source>
        <translation>halbmonatlich</translation>
    </message>
    <message>
        <source>biweekly</source>
        <translation>vierzehntägig</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>wöchentlich</translation>
    </message>
    <message>
        <source>four-weekly</source>
        <translation>alle vier Wochen</translation>
    </message>
    <message>
        <source>quarterly</source>
        <translation>vierteljährlich</translation>
    </message>
    <message>
        <source>accelerated-biweekly</source>
        <translation>beschleunigt vierzehntägig</translation>
    </message>
    <message>
        <source>accelerated-weekly</source>
        <translation>beschleunigt wöchentlich</translation>
    </message>
    <message>
        <source>compounding payment</source>
        <extracomment>How often interest is compounded; &quot;payment&quot;: as often as the payments are made.</extracomment>
        <translation>Verzinsung so oft wie die Zahlungen</translation>
    </message>
    <message>
        <source>compounding monthly</source>
        <translation>Verzinsung monatlich</translation>
    </message>
    <message>
        <source>compounding semi-annual</source>
        <translation>Verzinsung halbjährlich</translation>
    </message>
    <message>
        <source>compounding annual</source>
        <translation>Verzinsung jährlich</translation>
    </message>
    <message>
        <source>day count 30/360</source>
        <extracomment>The day count convention of the interest of odd days.</extracomment>
        <translation>Tageszählung 30/360</translation>
    </message>
    <message>
        <source>day count actual/365</source>
        <translation>Tageszählung tatsächlich/365</translation>
    </message>
    <message>
        <source>day count actual/actual</source>
        <translation>Tageszählung tatsächlich/tatsächlich</translation>
    </message>
    <message>
        <source>%1 with payment %2 (%3)</source>
        <translation>%1 mit Rate %2 (%3)</translation>
    </message>
    <message>
        <source>%1 with payment %2</source>
        <translation>%1 mit Rate %2</translation>
    </message>
    <message>
        <source>payments 1 to %1, %2 first</source>
        <extracomment>%1: the last interest-only payment&apos;s number; %2: the first payment&apos;s amount.</extracomment>
        <translation>Raten 1 bis %1, zuerst %2</translation>
    </message>
    <message>
        <source>%1 from payment %2</source>
        <extracomment>%1: the new rate; %2: the payment it applies from.</extracomment>
        <translation>%1 ab Rate %2</translation>
    </message>
</context>
<context>
    <name>vn::ScheduleChart</name>
    <message>
        <source>No schedule to chart.</source>
        <translation>Kein Tilgungsplan zum Darstellen.</translation>
    </message>
    <message>
        <source>Balance owed</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Paid off: payment %1</source>
        <translation>Getilgt: Rate %1</translation>
    </message>
    <message>
        <source>Without extra payments</source>
        <translation>Ohne Sondertilgungen</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>With extra payments</source>
        <translation>Mit Sondertilgungen</translation>
    </message>
    <message>
        <source>Interest and principal per year</source>
        <translation>Zinsen und Tilgung pro Jahr</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Balance owed: %1 at the start, paid off with payment %2</source>
        <translation>Restschuld: %1 zu Beginn, getilgt mit Rate %2</translation>
    </message>
    <message>
        <source>; with extra payments paid off with payment %1</source>
        <translation>; mit Sondertilgungen getilgt mit Rate %1</translation>
    </message>
    <message>
        <source>. Interest and principal per year:</source>
        <translation>. Zinsen und Tilgung pro Jahr:</translation>
    </message>
    <message>
        <source> %1: interest %2, principal %3;</source>
        <translation> %1: Zinsen %2, Tilgung %3;</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Schlussrate</translation>
    </message>
</context>
<context>
    <name>vn::ScheduleDocument</name>
    <message>
        <source>Balance and interest and principal per year</source>
        <translation>Saldo sowie Zinsen und Tilgung pro Jahr</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>vn::ScheduleModel</name>
    <message>
        <source>Payment ro&amp;w</source>
        <extracomment>The stepper that picks the row of the grid&apos;s cell, whose rows are payments. The marked key (Alt+W in English) must differ from the other keys of the Schedule window.</extracomment>
        <translation>Ratenzei&amp;le</translation>
    </message>
    <message>
        <source>Loan amount ro&amp;w</source>
        <extracomment>The stepper that picks the row of the grid&apos;s cell, whose rows are loan amounts. Same key as &quot;Payment ro&amp;w&quot;.</extracomment>
        <translation>Darlehenszei&amp;le</translation>
    </message>
    <message>
        <source>Rate co&amp;lumn</source>
        <extracomment>The stepper that picks the column of the grid&apos;s cell, whose columns are rates. The marked key (Alt+L in English) must differ from the other keys of the Schedule window.</extracomment>
        <translation>Zins&amp;spalte</translation>
    </message>
    <message>
        <source>Payment co&amp;lumn</source>
        <extracomment>The stepper that picks the column of the grid&apos;s cell, whose columns are payments. Same key as &quot;Rate co&amp;lumn&quot;.</extracomment>
        <translation>Raten&amp;spalte</translation>
    </message>
</context>
<context>
    <name>vn::TAboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Tarrowby Software creates award-winning financial calculators for consumers, professionals and corporations in the banking, real estate, mortgage and financial services industries.</source>
        <translation>Tarrowby Software entwickelt preisgekrönte Finanzrechner für Verbraucher, Fachleute und Unternehmen aus Bank-, Immobilien-, Hypotheken- und Finanzdienstleistungsbranche.</translation>
    </message>
    <message>
        <source>The help document is in English.</source>
        <translation>Die Hilfe ist nur auf Englisch verfügbar.</translation>
    </message>
    <message>
        <source>Visit Tarrowby&apos; website at:</source>
        <translation>Website von Tarrowby:</translation>
    </message>
    <message>
        <source> Click to visit Tarrowby Software&apos;s website ...</source>
        <translation> Klicken, um die Website von Tarrowby Software zu besuchen ...</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Close About ...</source>
        <translation> Info schließen ...</translation>
    </message>
</context>
<context>
    <name>vn::THelpViewer</name>
    <message>
        <source>it has no topics</source>
        <translation>sie enthält keine Themen</translation>
    </message>
    <message>
        <source>a topic has no id</source>
        <translation>ein Thema hat keine Kennung</translation>
    </message>
    <message>
        <source>the topic id &quot;%1&quot; is used twice</source>
        <translation>die Themenkennung „%1“ kommt zweimal vor</translation>
    </message>
    <message>
        <source>Cannot find the help file &quot;%1&quot;.</source>
        <translation>Die Hilfedatei „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Cannot open the help file &quot;%1&quot;: %2.</source>
        <translation>Die Hilfedatei „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be used: it is larger than 16 MB.</source>
        <translation>Die Hilfedatei „%1“ ist nicht verwendbar: Sie ist größer als 16 MB.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be used: %2.</source>
        <translation>Die Hilfedatei „%1“ ist nicht verwendbar: %2.</translation>
    </message>
    <message>
        <source>Varnello Help</source>
        <translation>Varnello-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the word you are looking for:</source>
        <translation>&amp;Geben Sie die ersten Buchstaben des gesuchten Wortes ein:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>How to &amp;Use Help</source>
        <translation>&amp;Hilfe verwenden</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>How to Use Help</source>
        <translation>Hilfe verwenden</translation>
    </message>
</context>
<context>
    <name>vn::THttpCli</name>
    <message>
        <source>Not a web address: %1</source>
        <translation>Keine Webadresse: %1</translation>
    </message>
    <message>
        <source>Request cancelled</source>
        <translation>Anfrage abgebrochen</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>Anfrage abgebrochen</translation>
    </message>
    <message>
        <source>No data received for %1</source>
        <translation>Seit %1 keine Daten empfangen</translation>
    </message>
    <message>
        <source>The request did not end within %1</source>
        <translation>Die Anfrage wurde nicht innerhalb von %1 beendet</translation>
    </message>
    <message>
        <source>The answer is larger than %1 bytes</source>
        <translation>Die Antwort ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>Could not store the received data</source>
        <translation>Die empfangenen Daten konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Not enough memory to receive the answer</source>
        <translation>Nicht genug Speicher, um die Antwort zu empfangen</translation>
    </message>
    <message>
        <source>The server sent the answer encoded as &quot;%1&quot;, which was not asked for</source>
        <translation>Der Server hat die Antwort unaufgefordert als „%1“ codiert gesendet</translation>
    </message>
    <message>
        <source>A redirect from https to http was refused</source>
        <translation>Eine Umleitung von https auf http wurde abgelehnt</translation>
    </message>
    <message>
        <source>The server redirected more than %1 times</source>
        <translation>Der Server hat mehr als %1-mal umgeleitet</translation>
    </message>
    <message>
        <source>A redirect to &quot;%1&quot; was refused</source>
        <translation>Eine Umleitung auf „%1“ wurde abgelehnt</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted: %1</source>
        <translation>Dem Zertifikat des Servers wird nicht vertraut: %1</translation>
    </message>
    <message>
        <source>No HTTP answer</source>
        <translation>Keine HTTP-Antwort</translation>
    </message>
    <message>
        <source>Connection closed after %1 of %2 bytes</source>
        <translation>Verbindung nach %1 von %2 Byte geschlossen</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-Status %1</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>vn::TIniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The file %1 is too large to be kept by %2: the values were not saved.</source>
        <translation>Die Datei %1 ist zu groß für %2: Die Werte wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written back as it is: the values were not saved.</source>
        <translation>Die Datei %1 kann nicht unverändert zurückgeschrieben werden: Die Werte wurden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>vn::TPrinterSetupDialog</name>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>Der Ordner von %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>PDF file (asks for its name when printing)</source>
        <translation>PDF-Datei (Name wird beim Drucken erfragt)</translation>
    </message>
    <message>
        <source>A PDF file</source>
        <translation>Eine PDF-Datei</translation>
    </message>
    <message>
        <source>Where: %1</source>
        <translation>Wo: %1</translation>
    </message>
</context>
<context>
    <name>vn::TQRPaymentChart</name>
    <message>
        <source> months</source>
        <translation> Monate</translation>
    </message>
    <message>
        <source>of Results</source>
        <translation>der Ergebnisse</translation>
    </message>
    <message>
        <source>Printed at </source>
        <translation>Gedruckt am </translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied, for the accuracy or</source>
        <translation>HINWEIS:  Trotz sorgfältiger Berechnung gibt es KEINE GEWÄHR, weder ausdrücklich noch stillschweigend, für die Richtigkeit oder</translation>
    </message>
    <message>
        <source>applicability of this information to your particular financial situation.  Please consult your own qualified advisor before making financial decisions.</source>
        <translation>Anwendbarkeit dieser Angaben auf Ihre finanzielle Lage.  Bitte fragen Sie vor finanziellen Entscheidungen Ihren qualifizierten Berater.</translation>
    </message>
</context>
<context>
    <name>vn::TQRPreview</name>
    <message>
        <source>Page preview</source>
        <translation>Seitenvorschau</translation>
    </message>
    <message>
        <source>Empty page</source>
        <translation>Leere Seite</translation>
    </message>
    <message>
        <source>Page %1 of %2: %3</source>
        <translation>Seite %1 von %2: %3</translation>
    </message>
</context>
<context>
    <name>vn::TQuickRep</name>
    <message>
        <source>Preparing Page</source>
        <translation>Seite wird vorbereitet</translation>
    </message>
    <message>
        <source>Preview of Page</source>
        <translation>Vorschau der Seite</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>
Page %1</source>
        <translation>
Seite %1</translation>
    </message>
    <message>
        <source>Printing report %1</source>
        <translation>Bericht %1 wird gedruckt</translation>
    </message>
    <message>
        <source>Preparing report %1</source>
        <translation>Bericht %1 wird vorbereitet</translation>
    </message>
</context>
<context>
    <name>vn::TWaitForm</name>
    <message>
        <source>Please Wait</source>
        <translation>Bitte warten</translation>
    </message>
</context>
<context>
    <name>vn::TWebDlProgress</name>
    <message>
        <source>Download Progress</source>
        <translation>Fortschritt des Downloads</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Fortschritt des Downloads</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>vn::TWebFileInfo</name>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Downloadfehler</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Update installieren</translation>
    </message>
    <message>
        <source>Current version is %1.<byte value="xd"/>Version %2 is available.<byte value="xd"/></source>
        <translation>Die aktuelle Version ist %1.<byte value="xd"/>Version %2 ist verfügbar.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Could not retrieve version information from the Internet.<byte value="xd"/>Error unknown.</source>
        <translation>Die Versionsangaben konnten nicht aus dem Internet abgerufen werden.<byte value="xd"/>Fehler unbekannt.</translation>
    </message>
    <message>
        <source>Could not retrieve version information from the Internet.<byte value="xd"/>Error: &quot;%1.&quot;</source>
        <translation>Die Versionsangaben konnten nicht aus dem Internet abgerufen werden.<byte value="xd"/>Fehler: „%1.“</translation>
    </message>
    <message>
        <source>No Update Found</source>
        <translation>Kein Update gefunden</translation>
    </message>
    <message>
        <source>There is no update available.</source>
        <translation>Es ist kein Update verfügbar.</translation>
    </message>
    <message>
        <source>Download the update?</source>
        <translation>Das Update herunterladen?</translation>
    </message>
    <message>
        <source>Application (*.EXE)|*.EXE</source>
        <translation>Anwendung (*.EXE)|*.EXE</translation>
    </message>
    <message>
        <source>Zipped File|*.ZIP</source>
        <translation>ZIP-Archiv|*.ZIP</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*</source>
        <translation>Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.<byte value="xd"/>Error unknown.</source>
        <translation>Beim Herunterladen des Updates ist ein Fehler aufgetreten.<byte value="xd"/>Fehler unbekannt.</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.<byte value="xd"/>Error: &quot;%1.&quot;</source>
        <translation>Beim Herunterladen des Updates ist ein Fehler aufgetreten.<byte value="xd"/>Fehler: „%1.“</translation>
    </message>
    <message>
        <source>The version information did not come over a secure (https) connection.</source>
        <translation>Die Versionsangaben kamen nicht über eine sichere Verbindung (https).</translation>
    </message>
    <message>
        <source>The version information gives no digest for it.</source>
        <translation>Die Versionsangaben nennen keine Prüfsumme dafür.</translation>
    </message>
    <message>
        <source>Update Not Verified</source>
        <translation>Update nicht geprüft</translation>
    </message>
    <message>
        <source>The update could not be verified, so it was not started.<byte value="xd"/>%1<byte value="xd"/>It was saved as %2.</source>
        <translation>Das Update konnte nicht geprüft werden und wurde daher nicht gestartet.<byte value="xd"/>%1<byte value="xd"/>Es wurde als %2 gespeichert.</translation>
    </message>
    <message>
        <source>Do you want to install the update now?<byte value="xd"/>This will close %1.</source>
        <translation>Möchten Sie das Update jetzt installieren?<byte value="xd"/>Dabei wird %1 beendet.</translation>
    </message>
    <message>
        <source>Do you want to install the update now?</source>
        <translation>Möchten Sie das Update jetzt installieren?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Can not start program.</source>
        <translation>Das Programm kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Downloading ReadMe</source>
        <translation>Liesmich wird heruntergeladen</translation>
    </message>
    <message>
        <source>The ReadMe file is not a document</source>
        <translation>Die Liesmich-Datei ist kein Dokument</translation>
    </message>
    <message>
        <source>Would you like to view the ReadMe file?</source>
        <translation>Möchten Sie die Liesmich-Datei ansehen?</translation>
    </message>
    <message>
        <source>Retrieving ReadMe...</source>
        <translation>Liesmich wird abgerufen...</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Liesmich</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Missing Home URL</source>
        <translation>Startadresse fehlt</translation>
    </message>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no home url was provided.</source>
        <translation>Die Versionsangaben können nicht abgerufen werden,<byte value="xd"/>weil keine Startadresse angegeben ist.</translation>
    </message>
    <message>
        <source>Missing Tag Information</source>
        <translation>Kennungsangaben fehlen</translation>
    </message>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no tag information was provided.</source>
        <translation>Die Versionsangaben können nicht abgerufen werden,<byte value="xd"/>weil keine Kennungsangaben angegeben sind.</translation>
    </message>
    <message>
        <source>The version check did not end within %1</source>
        <translation>Die Versionsprüfung wurde nicht innerhalb von %1 beendet</translation>
    </message>
    <message>
        <source>Checking For Update...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>The version page&apos;s redirect from https to http was refused</source>
        <translation>Die Umleitung der Versionsseite von https auf http wurde abgelehnt</translation>
    </message>
    <message>
        <source>The version pages redirect in a chain longer than %1 pages</source>
        <translation>Die Versionsseiten leiten über mehr als %1 Seiten weiter</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Ausnahme</translation>
    </message>
    <message>
        <source>Error retrieving update information.<byte value="xd"/>Exception: %1.</source>
        <translation>Fehler beim Abrufen der Update-Angaben.<byte value="xd"/>Ausnahme: %1.</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Update wird heruntergeladen</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The downloaded file does not match its SHA-256 digest and was removed</source>
        <translation>Die heruntergeladene Datei stimmt nicht mit ihrer SHA-256-Prüfsumme überein und wurde entfernt</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1 of %2 bytes received.</source>
        <translation>%1 von %2 Byte empfangen.</translation>
    </message>
    <message>
        <source>%1 bytes received.</source>
        <translation>%1 Byte empfangen.</translation>
    </message>
</context>
<context>
    <name>vn::TfrmCheckApr</name>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Half-month</source>
        <translation>Halbmonat</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 Wochen</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 Wochen</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Quartal</translation>
    </message>
    <message>
        <source>2 months</source>
        <translation>2 Monate</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Check an APR</source>
        <translation>Effektivzins prüfen</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>United States APR</source>
        <translation>US-Effektivzins (APR)</translation>
    </message>
    <message>
        <source>European APRC</source>
        <translation>Europäischer effektiver Jahreszins</translation>
    </message>
    <message>
        <source>Amount advanced</source>
        <translation>Ausgezahlter Betrag</translation>
    </message>
    <message>
        <source>Date advanced</source>
        <translation>Auszahlungsdatum</translation>
    </message>
    <message>
        <source>&amp;Rule:</source>
        <translation>&amp;Regel:</translation>
    </message>
    <message>
        <source>Amount a&amp;dvanced:</source>
        <translation>Ausgezahlter &amp;Betrag:</translation>
    </message>
    <message>
        <source>Da&amp;te advanced:</source>
        <translation>Auszahlungs&amp;datum:</translation>
    </message>
    <message>
        <source>&amp;Payments</source>
        <translation>&amp;Zahlungen</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Erste Zahlung</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Add pa&amp;yments</source>
        <translation>Zahlungen &amp;hinzufügen</translation>
    </message>
    <message>
        <source>R&amp;emove payments</source>
        <translation>Zahlungen &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Payments %1: amount</source>
        <translation>Zahlungen %1: Betrag</translation>
    </message>
    <message>
        <source>Payments %1: number</source>
        <translation>Zahlungen %1: Anzahl</translation>
    </message>
    <message>
        <source>Payments %1: first payment date</source>
        <translation>Zahlungen %1: Datum der ersten Zahlung</translation>
    </message>
    <message>
        <source>Payments %1: every</source>
        <translation>Zahlungen %1: alle</translation>
    </message>
    <message>
        <source>Enter the amount advanced: a number above 0 with at most two decimals.</source>
        <translation>Geben Sie den ausgezahlten Betrag ein: eine Zahl über 0 mit höchstens zwei Nachkommastellen.</translation>
    </message>
    <message>
        <source>Payments %1: enter the amount, a number above 0 with at most two decimals.</source>
        <translation>Zahlungen %1: Geben Sie den Betrag ein, eine Zahl über 0 mit höchstens zwei Nachkommastellen.</translation>
    </message>
    <message>
        <source>Payments %1: the first payment falls before the advance.</source>
        <translation>Zahlungen %1: Die erste Zahlung liegt vor der Auszahlung.</translation>
    </message>
    <message>
        <source>Annual Percentage Rate of Charge</source>
        <translation>Effektiver Jahreszins</translation>
    </message>
    <message>
        <source>Annual Percentage Rate</source>
        <translation>Effektiver Jahreszins (APR)</translation>
    </message>
    <message>
        <source>%1: none</source>
        <translation>%1: keiner</translation>
    </message>
    <message>
        <source>The payments do not exceed the amount advanced.</source>
        <translation>Die Zahlungen übersteigen den ausgezahlten Betrag nicht.</translation>
    </message>
    <message>
        <source>The rate would be 10^12 % or more.</source>
        <translation>Der Zinssatz läge bei 10^12&#xa0;% oder mehr.</translation>
    </message>
    <message>
        <source>No positive rate balances the payments with the amount advanced.</source>
        <translation>Kein positiver Zinssatz gleicht die Zahlungen mit dem ausgezahlten Betrag aus.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The rule&apos;s name and its rate, in the regional percent form: &quot;Annual Percentage Rate: 8.994%&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Enter the date advanced, for example %1.</source>
        <translation>Geben Sie das Auszahlungsdatum ein, zum Beispiel %1.</translation>
    </message>
    <message>
        <source>Payments %1: enter the first payment&apos;s date, for example %2.</source>
        <translation>Zahlungen %1: Geben Sie das Datum der ersten Zahlung ein, zum Beispiel %2.</translation>
    </message>
</context>
<context>
    <name>vn::TfrmCompareOffers</name>
    <message>
        <source>Compare Offers</source>
        <translation>Angebote vergleichen</translation>
    </message>
    <message>
        <source>Offer B rate (%)</source>
        <translation>Zinssatz von Angebot B (%)</translation>
    </message>
    <message>
        <source>Offer B term (months)</source>
        <translation>Laufzeit von Angebot B (Monate)</translation>
    </message>
    <message>
        <source>Offer A points (%)</source>
        <translation>Disagio von Angebot A (%)</translation>
    </message>
    <message>
        <source>Offer B points (%)</source>
        <translation>Disagio von Angebot B (%)</translation>
    </message>
    <message>
        <source>Offer A other charges</source>
        <translation>Sonstige Gebühren von Angebot A</translation>
    </message>
    <message>
        <source>Offer B other charges</source>
        <translation>Sonstige Gebühren von Angebot B</translation>
    </message>
    <message>
        <source>Keep the loan (years)</source>
        <translation>Darlehen behalten (Jahre)</translation>
    </message>
    <message>
        <source>Offer A loan amount</source>
        <translation>Darlehensbetrag von Angebot A</translation>
    </message>
    <message>
        <source>Offer B loan amount</source>
        <translation>Darlehensbetrag von Angebot B</translation>
    </message>
    <message>
        <source>Offer A rate (%)</source>
        <translation>Zinssatz von Angebot A (%)</translation>
    </message>
    <message>
        <source>Offer A term (months)</source>
        <translation>Laufzeit von Angebot A (Monate)</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>&amp;Rate (%)</source>
        <translation>&amp;Zinssatz (%)</translation>
    </message>
    <message>
        <source>&amp;Term (months)</source>
        <translation>&amp;Laufzeit (Monate)</translation>
    </message>
    <message>
        <source>&amp;Keep the loan (years)</source>
        <translation>Darlehen &amp;behalten (Jahre)</translation>
    </message>
    <message>
        <source>Offer A</source>
        <translation>Angebot A</translation>
    </message>
    <message>
        <source>Offer B</source>
        <translation>Angebot B</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Compare Offers.csv</source>
        <translation>Angebotsvergleich.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Poi&amp;nts (%)</source>
        <translation>Dis&amp;agio (%)</translation>
    </message>
    <message>
        <source>Other ch&amp;arges</source>
        <translation>Sonstige &amp;Gebühren</translation>
    </message>
    <message>
        <source>Please enter a term from 1 to %1 months.</source>
        <translation>Bitte geben Sie eine Laufzeit von 1 bis %1 Monaten ein.</translation>
    </message>
    <message>
        <source>Save CS&amp;V...</source>
        <translation>CS&amp;V speichern...</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Offer A payments</source>
        <translation>Zahlungen von Angebot A</translation>
    </message>
    <message>
        <source>Offer B payments</source>
        <translation>Zahlungen von Angebot B</translation>
    </message>
    <message>
        <source>Offer A compounding</source>
        <translation>Verzinsung von Angebot A</translation>
    </message>
    <message>
        <source>Offer B compounding</source>
        <translation>Verzinsung von Angebot B</translation>
    </message>
    <message>
        <source>T&amp;erms...</source>
        <extracomment>The button that opens offer A&apos;s form of loan terms (each offer&apos;s button has its own access key).</extracomment>
        <translation>Bedingungen (&amp;E)...</translation>
    </message>
    <message>
        <source>Ter&amp;ms...</source>
        <extracomment>The button that opens offer B&apos;s form of loan terms (each offer&apos;s button has its own access key).</extracomment>
        <translation>Bedingungen (&amp;M)...</translation>
    </message>
    <message>
        <source>Payments (fre&amp;quency)</source>
        <translation>Zahlungen (&amp;Q)</translation>
    </message>
    <message>
        <source>Compound&amp;ing</source>
        <translation>Verzinsung (&amp;I)</translation>
    </message>
    <message>
        <source>Balloon, interest-only, rate changes</source>
        <translation>Schlussrate, tilgungsfrei, Zinsänderungen</translation>
    </message>
    <message>
        <source>Offer B terms</source>
        <translation>Bedingungen von Angebot B</translation>
    </message>
    <message>
        <source>Offer A terms</source>
        <translation>Bedingungen von Angebot A</translation>
    </message>
    <message>
        <source>balloon with payment %1</source>
        <translation>Schlussrate mit Rate %1</translation>
    </message>
    <message numerus="yes">
        <source>%n interest-only payment(s)</source>
        <translation>
            <numerusform>%n tilgungsfreie Rate</numerusform>
            <numerusform>%n tilgungsfreie Raten</numerusform>
        </translation>
    </message>
    <message>
        <source>rate changes %1</source>
        <translation>Zinsänderungen %1</translation>
    </message>
    <message>
        <source>the payment kept</source>
        <translation>Rate beibehalten</translation>
    </message>
    <message>
        <source>adjustable rate %1</source>
        <translation>variabler Zinssatz %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>vn::TfrmDisclaim</name>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations,</source>
        <translation>HINWEIS:  Diese Berechnungen wurden mit Sorgfalt erstellt,</translation>
    </message>
    <message>
        <source>there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of this information to your particular financial question.</source>
        <translation>doch es gibt  KEINE GEWÄHR,  weder ausdrücklich noch stillschweigend, für die Richtigkeit oder Anwendbarkeit dieser Angaben auf Ihre Finanzfrage.</translation>
    </message>
    <message>
        <source>Please consult your own financial advisor before making any financial decision.</source>
        <translation>Bitte fragen Sie vor jeder finanziellen Entscheidung Ihren Finanzberater.</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vn::TfrmMain</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Valid results cannot be calculated using
<byte value="xd"/>the variables you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with reasonable values.</source>
        <translation>Mit den eingegebenen Werten lassen sich
<byte value="xd"/>keine gültigen Ergebnisse berechnen.
<byte value="xd"/>
<byte value="xd"/>Bitte versuchen Sie es mit sinnvollen Werten erneut.</translation>
    </message>
    <message>
        <source>An unidentified error has occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please enter a term from %1 to %2 months.</source>
        <translation>Bitte geben Sie eine Laufzeit von %1 bis %2 Monaten ein.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Prin&amp;t Setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Druckvorschau</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Check for &amp;Update ...</source>
        <translation>Nach &amp;Updates suchen ...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>&amp;Haftungsausschluss</translation>
    </message>
    <message>
        <source>&amp;Schedule...</source>
        <translation>&amp;Tilgungsplan...</translation>
    </message>
    <message>
        <source>Schedule for this cell...</source>
        <translation>Tilgungsplan für diese Zelle...</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>Tabelle &amp;kopieren</translation>
    </message>
    <message>
        <source>E&amp;xport Table...</source>
        <translation>Tabelle e&amp;xportieren...</translation>
    </message>
    <message>
        <source> Print ...</source>
        <translation> Drucken ...</translation>
    </message>
    <message>
        <source> Printer Setup ...</source>
        <translation> Druckereinrichtung ...</translation>
    </message>
    <message>
        <source> Disclaimer ...</source>
        <translation> Haftungsausschluss ...</translation>
    </message>
    <message>
        <source> Check for Updates ...</source>
        <translation> Nach Updates suchen ...</translation>
    </message>
    <message>
        <source> Help ...</source>
        <translation> Hilfe ...</translation>
    </message>
    <message>
        <source> Exit</source>
        <translation> Beenden</translation>
    </message>
    <message>
        <source>Loan Variables:</source>
        <translation>Darlehenswerte:</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <translation>Berechnen:</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By:</source>
        <translation>Darlehen erhöhen um:</translation>
    </message>
    <message>
        <source>Increment Interest Rates By:</source>
        <translation>Zinssätze erhöhen um:</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source> Enter the amount of the loan</source>
        <translation> Geben Sie den Darlehensbetrag ein</translation>
    </message>
    <message>
        <source>Enter the term of the loan in months</source>
        <translation>Geben Sie die Laufzeit des Darlehens in Monaten ein</translation>
    </message>
    <message>
        <source> Enter the interest rate</source>
        <translation> Geben Sie den Zinssatz ein</translation>
    </message>
    <message>
        <source> Enter the monthly payment amount</source>
        <translation> Geben Sie die Monatsrate ein</translation>
    </message>
    <message>
        <source>PMT (P &amp;&amp; I)</source>
        <translation>Rate (T &amp;&amp; Z)</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Zinssätze</translation>
    </message>
    <message>
        <source>Term (months)</source>
        <translation>Laufzeit (Mon.)</translation>
    </message>
    <message>
        <source> Click the radio button of the variable to be calculated and displayed in the grid.</source>
        <translation> Wählen Sie die Größe, die berechnet und in der Tabelle gezeigt werden soll.</translation>
    </message>
    <message>
        <source> Click the radio button of the loan amount increment to use for calculations</source>
        <translation> Wählen Sie die Schrittweite der Darlehensbeträge für die Berechnung</translation>
    </message>
    <message>
        <source>1/8&apos;s</source>
        <translation>1/8</translation>
    </message>
    <message>
        <source>1/4&apos;s</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>3/8&apos;s</source>
        <translation>3/8</translation>
    </message>
    <message>
        <source>1/2&apos;s</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>5/8&apos;s</source>
        <translation>5/8</translation>
    </message>
    <message>
        <source>3/4&apos;s</source>
        <translation>3/4</translation>
    </message>
    <message>
        <source>7/8&apos;s</source>
        <translation>7/8</translation>
    </message>
    <message>
        <source>1 %</source>
        <translation>1&#xa0;%</translation>
    </message>
    <message>
        <source> Click the radio button of the interest rate increment to use for calculations</source>
        <translation> Wählen Sie die Schrittweite der Zinssätze für die Berechnung</translation>
    </message>
    <message>
        <source> Click the radio button of the payment increment to use for calculations</source>
        <translation> Wählen Sie die Schrittweite der Monatsraten für die Berechnung</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Loan</source>
        <translation>D&amp;arlehen</translation>
    </message>
    <message>
        <source>Compare &amp;Offers...</source>
        <translation>&amp;Angebote vergleichen...</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Tarrowby on the Web</source>
        <translation>&amp;Tarrowby im Web</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>&amp;Varnello Page</source>
        <translation>&amp;Varnello-Seite</translation>
    </message>
    <message>
        <source>Tarrowby&apos; Freeware Page</source>
        <translation>Freeware-Seite von Tarrowby</translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation>V&amp;orschläge</translation>
    </message>
    <message>
        <source>Contact Tarrowby by &amp;Email</source>
        <translation>Tarrowby per &amp;E-Mail kontaktieren</translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation>Vorschläge &amp;senden</translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation>&amp;Technischen Support kontaktieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>Hilfe &amp;durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>Hilfe &amp;verwenden</translation>
    </message>
    <message>
        <source>Contact Tech Support by &amp;Email</source>
        <translation>Technischen Support per &amp;E-Mail kontaktieren</translation>
    </message>
    <message>
        <source> Click for About ...</source>
        <translation> Klicken für Info ...</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source> Welcome to Tarrowby Software&apos;s Varnello!</source>
        <translation> Willkommen bei Varnello von Tarrowby Software!</translation>
    </message>
    <message>
        <source>Check an &amp;APR...</source>
        <translation>&amp;Effektivzins prüfen...</translation>
    </message>
</context>
<context>
    <name>vn::TfrmPreview</name>
    <message>
        <source>Print Preview - %1</source>
        <translation>Druckvorschau - %1</translation>
    </message>
    <message>
        <source>Page 1 of 1</source>
        <translation>Seite 1 von 1</translation>
    </message>
    <message>
        <source>Display previous page</source>
        <translation>Vorherige Seite anzeigen</translation>
    </message>
    <message>
        <source>Display next page</source>
        <translation>Nächste Seite anzeigen</translation>
    </message>
    <message>
        <source> Zoom &amp;Out</source>
        <translation> &amp;Verkleinern</translation>
    </message>
    <message>
        <source>Displays full page in window</source>
        <translation>Zeigt die ganze Seite im Fenster</translation>
    </message>
    <message>
        <source>Displays page at actual size</source>
        <translation>Zeigt die Seite in Originalgröße</translation>
    </message>
    <message>
        <source> Zoom &amp;In</source>
        <translation> V&amp;ergrößern</translation>
    </message>
    <message>
        <source>Fits width of page into window</source>
        <translation>Passt die Seitenbreite an das Fenster an</translation>
    </message>
    <message>
        <source> &amp;Print</source>
        <translation> &amp;Drucken</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>Dokument drucken</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Schließen</translation>
    </message>
    <message>
        <source>Close Print Preview</source>
        <translation>Druckvorschau schließen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Payment Chart.pdf</source>
        <translation>Ratentabelle.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>vn::TfrmSchedule</name>
    <message>
        <source>United States APR</source>
        <translation>Effektiver Jahreszins (USA)</translation>
    </message>
    <message>
        <source>European APRC</source>
        <translation>Effektiver Jahreszins (EU)</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Annual Percentage Rate of Charge (APRC)</source>
        <translation>Effektiver Jahreszins nach EU-Recht</translation>
    </message>
    <message>
        <source>The APRC assumes the rates shown.</source>
        <translation>Der effektive Jahreszins setzt die gezeigten Zinssätze voraus.</translation>
    </message>
    <message>
        <source>The APR assumes the rates shown.</source>
        <translation>Der effektive Jahreszins setzt die gezeigten Zinssätze voraus.</translation>
    </message>
    <message>
        <source>These figures assume the first payment one month after the loan is made and are an estimate for comparing offers, not a lender&apos;s disclosure; the regulation accepts an APR within 1/8 of a point.</source>
        <translation>Diese Zahlen setzen die erste Rate einen Monat nach der Auszahlung voraus und sind eine Schätzung zum Vergleich von Angeboten, keine Angabe des Kreditgebers; die Vorschrift lässt beim Effektivzins 1/8 Prozentpunkt Abweichung zu.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Zelle</translation>
    </message>
    <message>
        <source>Extra payments and dates</source>
        <translation>Sondertilgungen und Termine</translation>
    </message>
    <message>
        <source>&amp;First payment</source>
        <translation>&amp;Erste Rate</translation>
    </message>
    <message>
        <source>First payment date</source>
        <translation>Datum der ersten Rate</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>&amp;Jährlich</translation>
    </message>
    <message>
        <source>to the nearest cent</source>
        <translation>auf den nächsten Cent</translation>
    </message>
    <message>
        <source>up to the next cent</source>
        <translation>auf den nächsten Cent aufgerundet</translation>
    </message>
    <message>
        <source>Extra &amp;each month</source>
        <translation>Sondertilgung &amp;monatlich</translation>
    </message>
    <message>
        <source>startin&amp;g with payment</source>
        <translation>ab &amp;Rate</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>Co&amp;sts</source>
        <translation>&amp;Kosten</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Poi&amp;nts</source>
        <translation>Dis&amp;agio</translation>
    </message>
    <message>
        <source>Other ch&amp;arges</source>
        <translation>Sonstige &amp;Gebühren</translation>
    </message>
    <message>
        <source>Annual Percentage Rate</source>
        <translation>Effektiver Jahreszins</translation>
    </message>
    <message>
        <source>Finance Charge</source>
        <translation>Kreditkosten</translation>
    </message>
    <message>
        <source>Amount Financed</source>
        <translation>Nettodarlehensbetrag</translation>
    </message>
    <message>
        <source>Total of Payments</source>
        <translation>Summe der Zahlungen</translation>
    </message>
    <message>
        <source>Note rate</source>
        <translation>Sollzins</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <source>Save CS&amp;V...</source>
        <translation>CS&amp;V speichern...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation>&amp;PDF speichern...</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>schedule.csv</source>
        <translation>tilgungsplan.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>schedule.pdf</source>
        <translation>tilgungsplan.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The schedule could not be printed.</source>
        <translation>Der Tilgungsplan konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>One-time e&amp;xtra</source>
        <translation>Einmalige So&amp;ndertilgung</translation>
    </message>
    <message>
        <source>with pay&amp;ment</source>
        <translation>&amp;zur Rate</translation>
    </message>
    <message>
        <source>Payment ro&amp;unded</source>
        <translation>Rate ger&amp;undet</translation>
    </message>
    <message>
        <source>Cha&amp;rt</source>
        <translation>D&amp;iagramm</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>nothing is financed</source>
        <translation>nichts ist finanziert</translation>
    </message>
    <message>
        <source>Loan terms</source>
        <translation>Kreditbedingungen</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Semi-monthly</source>
        <translation>Halbmonatlich</translation>
    </message>
    <message>
        <source>Bi-weekly</source>
        <translation>Vierzehntägig</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Every four weeks</source>
        <translation>Alle vier Wochen</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>Accelerated bi-weekly</source>
        <translation>Beschleunigt vierzehntägig</translation>
    </message>
    <message>
        <source>Accelerated weekly</source>
        <translation>Beschleunigt wöchentlich</translation>
    </message>
    <message>
        <source>As often as the payments</source>
        <translation>So oft wie die Zahlungen</translation>
    </message>
    <message>
        <source>Semi-annually</source>
        <translation>Halbjährlich</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>30/360</source>
        <translation>30/360</translation>
    </message>
    <message>
        <source>Actual/365</source>
        <translation>Tatsächlich/365</translation>
    </message>
    <message>
        <source>Actual/actual</source>
        <translation>Tatsächlich/tatsächlich</translation>
    </message>
    <message>
        <source>Added to the first payment</source>
        <translation>Zur ersten Zahlung addiert</translation>
    </message>
    <message>
        <source>Paid at closing</source>
        <translation>Bei Auszahlung bezahlt</translation>
    </message>
    <message>
        <source>Shorten the term</source>
        <translation>Laufzeit verkürzen</translation>
    </message>
    <message>
        <source>Lower the payment</source>
        <translation>Rate senken</translation>
    </message>
    <message>
        <source>Loan date (&amp;1)</source>
        <translation>Auszahlungsdatum (&amp;1)</translation>
    </message>
    <message>
        <source>Loan date</source>
        <translation>Auszahlungsdatum</translation>
    </message>
    <message>
        <source>&amp;Balloon</source>
        <translation>Schlussrate (&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Keep the payment</source>
        <translation>Rate beibehalten (&amp;X)</translation>
    </message>
    <message>
        <source>From payment</source>
        <translation>Ab Zahlung</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Zins (%)</translation>
    </message>
    <message>
        <source>Add a rate change (&amp;8)</source>
        <translation>Zinsänderung hinzufügen (&amp;8)</translation>
    </message>
    <message>
        <source>Remove it (&amp;9)</source>
        <translation>Entfernen (&amp;9)</translation>
    </message>
    <message>
        <source>Adjustable rate (&amp;0)...</source>
        <translation>Variabler Zins (&amp;0)...</translation>
    </message>
    <message>
        <source>Payments (fre&amp;quency)</source>
        <translation>Zahlungen (&amp;Q)</translation>
    </message>
    <message>
        <source>Compound&amp;ing</source>
        <translation>Verzinsung (&amp;W)</translation>
    </message>
    <message>
        <source>Day count (&amp;2)</source>
        <translation>Tageszählung (&amp;2)</translation>
    </message>
    <message>
        <source>Odd days&apos; interest (&amp;3)</source>
        <translation>Zinsen der Resttage (&amp;3)</translation>
    </message>
    <message>
        <source>An extra payment (&amp;6)</source>
        <translation>Eine Sondertilgung (&amp;6)</translation>
    </message>
    <message>
        <source>with payment (&amp;4)</source>
        <translation>mit Zahlung (&amp;4)</translation>
    </message>
    <message>
        <source>Interest-only payments (&amp;5)</source>
        <translation>Zahlungen nur mit Zinsen (&amp;5)</translation>
    </message>
    <message>
        <source>Rate changes (&amp;7)</source>
        <translation>Zinsänderungen (&amp;7)</translation>
    </message>
</context>
<context>
    <name>vn::TfrmUpdate</name>
    <message>
        <source>Tarrowby Software Update Center</source>
        <translation>Tarrowby Software Update-Center</translation>
    </message>
    <message>
        <source>Update picture</source>
        <translation>Update-Bild</translation>
    </message>
    <message>
        <source>Current Application</source>
        <translation>Aktuelle Anwendung</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Anwendung:</translation>
    </message>
    <message>
        <source>Developer:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Your Current Version:</source>
        <translation>Ihre Version:</translation>
    </message>
    <message>
        <source> Current Version</source>
        <translation> Aktuelle Version</translation>
    </message>
    <message>
        <source>Current Compile Date:</source>
        <translation>Ihr Build-Datum:</translation>
    </message>
    <message>
        <source> Current Compile Date</source>
        <translation> Aktuelles Build-Datum</translation>
    </message>
    <message>
        <source>Online Information:</source>
        <translation>Online-Info:</translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation>Status unbekannt</translation>
    </message>
    <message>
        <source>Download URL:</source>
        <translation>Download-URL:</translation>
    </message>
    <message>
        <source>Update Status:  Unknown</source>
        <translation>Update-Status:  Unbekannt</translation>
    </message>
    <message>
        <source>Compile Date:</source>
        <translation>Build-Datum:</translation>
    </message>
    <message>
        <source>Newest Version on Server:</source>
        <translation>Neueste Version:</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Nach &amp;Update suchen</translation>
    </message>
    <message>
        <source> Check for Update ...</source>
        <translation> Nach Update suchen ...</translation>
    </message>
    <message>
        <source> &amp;Retrieve Update</source>
        <translation> Update &amp;abrufen</translation>
    </message>
    <message>
        <source> Retrieve Update ...</source>
        <translation> Update abrufen ...</translation>
    </message>
    <message>
        <source> &amp;Close Update Center</source>
        <translation> &amp;Schließen</translation>
    </message>
    <message>
        <source>Get Info failed due to:<byte value="xd"/>
</source>
        <translation>Abrufen der Angaben fehlgeschlagen wegen:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation>Update-Informationen</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Kein Update verfügbar</translation>
    </message>
</context>
</TS>
