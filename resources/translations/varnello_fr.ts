<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>vn::ArmTermsDialog</name>
    <message>
        <source>Adjustable rate</source>
        <translation>Taux variable</translation>
    </message>
    <message>
        <source>&amp;Worst case (the highest rates the caps allow)</source>
        <translation>&amp;Pire cas (les taux les plus hauts que les plafonds permettent)</translation>
    </message>
    <message>
        <source>&amp;Fixed for (payments)</source>
        <translation>&amp;Fixe pendant (paiements)</translation>
    </message>
    <message>
        <source>Then &amp;every (payments)</source>
        <translation>Puis &amp;tous les (paiements)</translation>
    </message>
    <message>
        <source>&amp;Index (%)</source>
        <translation>&amp;Indice (%)</translation>
    </message>
    <message>
        <source>&amp;Margin (%)</source>
        <translation>&amp;Marge (%)</translation>
    </message>
    <message>
        <source>Fi&amp;rst cap (%)</source>
        <translation>P&amp;remier plafond (%)</translation>
    </message>
    <message>
        <source>&amp;Cap at each later change (%)</source>
        <translation>Plafond à &amp;chaque changement suivant (%)</translation>
    </message>
    <message>
        <source>&amp;Lifetime cap above the start (%)</source>
        <translation>Plafond &amp;global au-dessus du départ (%)</translation>
    </message>
    <message>
        <source>Fl&amp;oor (%, may be empty)</source>
        <translation>Plan&amp;cher (%, peut rester vide)</translation>
    </message>
</context>
<context>
    <name>vn::Batch</name>
    <message>
        <source>%1 lines, %2 lines a second, about %3 s left</source>
        <extracomment>Progress on a terminal: %1 lines done, %2 lines a second, %3 seconds left.</extracomment>
        <translation>%1 lignes, %2 lignes par seconde, environ %3 s restantes</translation>
    </message>
    <message>
        <source>%1 lines, %2 lines a second</source>
        <extracomment>Progress on a terminal: %1 lines done, %2 lines a second.</extracomment>
        <translation>%1 lignes, %2 lignes par seconde</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: the input line&apos;s number; %2: its reason, as the output&apos;s error field gives it.</extracomment>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>la sortie n&apos;a pas pu être écrite</translation>
    </message>
    <message>
        <source>%1 of %2 lines failed</source>
        <extracomment>%1 of the %2 input lines have a reason in the output&apos;s error field.</extracomment>
        <translation>%1 lignes sur %2 en échec</translation>
    </message>
</context>
<context>
    <name>vn::Chart</name>
    <message>
        <source>Valid results cannot be calculated using
the variables you have entered.

Please try again with reasonable values.</source>
        <translation>Les valeurs saisies ne permettent pas
de calculer des résultats valables.

Veuillez réessayer avec des valeurs raisonnables.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossible d’écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1: the file; %2: the system&apos;s reason.</extracomment>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>option --%1: the amount is beyond what a schedule holds</source>
        <extracomment>%1: the option&apos;s name (not translated).</extracomment>
        <translation>option --%1&#xa0;: le montant dépasse ce qu’un tableau d’amortissement peut contenir</translation>
    </message>
    <message>
        <source>there is no such cell in this table</source>
        <translation>ce tableau n’a pas de telle cellule</translation>
    </message>
    <message>
        <source>Offer %1: %2</source>
        <extracomment>%1: the offer, A or B (not translated); %2: why its schedule is refused.</extracomment>
        <translation>Offre %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>not set</source>
        <extracomment>An increment the chart could not set (a step of 0, or a failure before the steps).</extracomment>
        <translation>non défini</translation>
    </message>
    <message>
        <source>Loan increment %1</source>
        <extracomment>%1: the increment between the chart&apos;s loan amounts (&quot;$1000&quot;).</extracomment>
        <translation>Pas des prêts %1</translation>
    </message>
    <message>
        <source>Rate increment %1</source>
        <extracomment>%1: the increment between the chart&apos;s interest rates (&quot;1/4%&quot;).</extracomment>
        <translation>Pas des taux %1</translation>
    </message>
    <message>
        <source>Payment increment %1</source>
        <extracomment>%1: the increment between the chart&apos;s payments (&quot;$75&quot;).</extracomment>
        <translation>Pas des mensualités %1</translation>
    </message>
    <message>
        <source>Stopped by a calculation error: the cells from the failing one on are empty.</source>
        <translation>Arrêté par une erreur de calcul&#xa0;: les cellules à partir de celle en erreur sont vides.</translation>
    </message>
    <message>
        <source>Not calculated (conversion error): the grid shows only the sample headers.</source>
        <translation>Non calculé (erreur de conversion)&#xa0;: le tableau ne montre que les en-têtes d’exemple.</translation>
    </message>
    <message>
        <source>option --%1</source>
        <extracomment>%1: the option&apos;s name (not translated) with why its value is refused.</extracomment>
        <translation>option --%1</translation>
    </message>
    <message>
        <source>Annual Percentage Rate of Charge: %1</source>
        <extracomment>%1: the rate (&quot;8.917%&quot;) or &quot;none&quot;.</extracomment>
        <translation>Taux annuel effectif global&#xa0;: %1</translation>
    </message>
    <message>
        <source>Annual Percentage Rate: %1</source>
        <translation>Taux annuel (APR)&#xa0;: %1</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <extracomment>%1: the file&apos;s name, or &quot;standard input&quot;.</extracomment>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <source>no rate: the payments do not exceed the advances</source>
        <translation>aucun taux&#xa0;: les paiements ne dépassent pas les montants versés</translation>
    </message>
    <message>
        <source>no rate: the rate would be 10^12 % or more</source>
        <translation>aucun taux&#xa0;: le taux serait de 10^12 % ou plus</translation>
    </message>
    <message>
        <source>no rate: no positive rate balances the payments with the advances</source>
        <translation>aucun taux&#xa0;: aucun taux positif n&apos;équilibre les paiements et les montants versés</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <extracomment>%1: the file&apos;s name.</extracomment>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
</context>
<context>
    <name>vn::ChartHelp</name>
    <message>
        <source>Usage: varnello-chart [OPTION]...</source>
        <extracomment>The first line of --help; the program&apos;s name and [OPTION] stay as they are.</extracomment>
        <translation>Utilisation&#xa0;: varnello-chart [OPTION]...</translation>
    </message>
    <message>
        <source>Print one of the four loan tables: 7 columns by 11 rows of values around the
entered inputs, stepped by the chosen increments.</source>
        <translation>Affiche l&apos;un des quatre tableaux de prêt&#xa0;: 7 colonnes sur 11 lignes de valeurs autour des valeurs saisies, selon les pas choisis.</translation>
    </message>
    <message>
        <source>payment (0, default): monthly payments by loan and rate
loan (1): loan amounts by payment and rate
rate (2): interest rates by loan and payment
term (3): terms in months by loan and payment</source>
        <translation>payment (0, par défaut)&#xa0;: mensualités par prêt et taux
loan (1)&#xa0;: montants de prêt par mensualité et taux
rate (2)&#xa0;: taux d&apos;intérêt par prêt et mensualité
term (3)&#xa0;: durées en mois par prêt et mensualité</translation>
    </message>
    <message>
        <source>loan amount (default 100000)</source>
        <translation>montant du prêt (par défaut 100000)</translation>
    </message>
    <message>
        <source>term in whole months (default 360; 360.5 is refused)</source>
        <translation>durée en mois entiers (par défaut 360&#xa0;; 360.5 est refusé)</translation>
    </message>
    <message>
        <source>annual interest rate in percent (default 8.75)</source>
        <translation>taux d&apos;intérêt annuel en pour cent (par défaut 8.75)</translation>
    </message>
    <message>
        <source>monthly payment (default 786.7)</source>
        <translation>mensualité (par défaut 786.7)</translation>
    </message>
    <message>
        <source>loan increment: 0 $100, 1 $250, 2 $500, 3 $1000
(default), 4 $2000, 5 $2500, 6 $3000, 7 $4000, 8 $5000</source>
        <translation>pas des prêts&#xa0;: 0 $100, 1 $250, 2 $500, 3 $1000
(par défaut), 4 $2000, 5 $2500, 6 $3000, 7 $4000, 8 $5000</translation>
    </message>
    <message>
        <source>rate increment: 0 1/8%, 1 1/4%, 2 3/8%, 3 1/2%
(default), 4 5/8%, 5 3/4%, 6 7/8%, 7 1%</source>
        <translation>pas des taux&#xa0;: 0 1/8%, 1 1/4%, 2 3/8%, 3 1/2%
(par défaut), 4 5/8%, 5 3/4%, 6 7/8%, 7 1%</translation>
    </message>
    <message>
        <source>payment increment: 0 $10, 1 $25, 2 $50, 3 $75 (default),
4 $100, 5 $125, 6 $150, 7 $175, 8 $200
Any other index is a step of 0: the axis repeats its
centre value.</source>
        <translation>pas des mensualités&#xa0;: 0 $10, 1 $25, 2 $50, 3 $75
(par défaut), 4 $100, 5 $125, 6 $150, 7 $175, 8 $200
Tout autre indice est un pas de 0&#xa0;: l&apos;axe répète sa valeur centrale.</translation>
    </message>
    <message>
        <source>number and currency texts: United States settings, or
the system locale (default; United States where the
locale names no currency, as C and POSIX)</source>
        <translation>nombres et montants&#xa0;: réglages des États-Unis, ou les paramètres régionaux du système (par défaut&#xa0;; ceux des États-Unis quand ils ne nomment aucune devise, comme C et POSIX)</translation>
    </message>
    <message>
        <source>text (default): an aligned chart with its title
csv: the 12 x 8 grid cells, RFC 4180 quoting
json: {&quot;mode&quot;, &quot;cells&quot;, &quot;loanStepText&quot;, &quot;rateStepText&quot;,
&quot;paymentStepText&quot;} and &quot;error&quot; (&quot;math&quot; or &quot;conversion&quot;)
pdf: the one-page payment chart (needs --output),
drawn by varnello-chart-pdf from the install; with
--schedule the schedule&apos;s pages and its chart</source>
        <translation>text (par défaut)&#xa0;: un tableau aligné avec son titre
csv&#xa0;: les 12 x 8 cellules du tableau, guillemets selon la RFC 4180
json&#xa0;: {&quot;mode&quot;, &quot;cells&quot;, &quot;loanStepText&quot;, &quot;rateStepText&quot;, &quot;paymentStepText&quot;} et &quot;error&quot; (&quot;math&quot; ou &quot;conversion&quot;)
pdf&#xa0;: le tableau des mensualités sur une page (demande --output), dessiné par varnello-chart-pdf de l&apos;installation&#xa0;; avec --schedule les pages du tableau d&apos;amortissement et son graphique</translation>
    </message>
    <message>
        <source>write to FILE instead of standard output</source>
        <translation>écrire dans FILE au lieu de la sortie standard</translation>
    </message>
    <message>
        <source>take a scenario file saved by the program (*.varnello)
as options: each key as the option of its name, at
this place (options after it win); its offer B gives
way to a typed --schedule</source>
        <translation>prendre un fichier de scénario enregistré par le programme (*.varnello) comme options&#xa0;: chaque clé comme l&apos;option de son nom, à cet endroit (les options suivantes l&apos;emportent)&#xa0;; son offre B cède la place à un --schedule saisi</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>afficher cette aide</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>Repayment schedule of one grid cell, exact to the cent (text, csv, json or pdf):</source>
        <translation>Tableau d&apos;amortissement d&apos;une cellule, au centime près (text, csv, json ou pdf)&#xa0;:</translation>
    </message>
    <message>
        <source>the schedule of the loan that a cell of the chosen
mode fixes, instead of the chart</source>
        <translation>le tableau d&apos;amortissement du prêt que fixe une cellule du mode choisi, au lieu du tableau des valeurs</translation>
    </message>
    <message>
        <source>the cell: column 1 to 7, row 1 to 11 (default 4,6, the
centre); in term mode the loan has no fixed term</source>
        <translation>la cellule&#xa0;: colonne 1 à 7, ligne 1 à 11 (par défaut 4,6, le centre)&#xa0;; en mode term le prêt n&apos;a pas de durée fixe</translation>
    </message>
    <message>
        <source>one row per loan year, or per calendar year with
--first-payment</source>
        <translation>une ligne par année du prêt, ou par année civile avec --first-payment</translation>
    </message>
    <message>
        <source>date the payments, the first on that day (YYYY-MM: the
1st of that month)</source>
        <translation>dater les paiements, le premier à ce jour (YYYY-MM&#xa0;: le 1er de ce mois)</translation>
    </message>
    <message>
        <source>round the cell&apos;s payment to the cent (default nearest)</source>
        <translation>arrondir la mensualité de la cellule au centime (par défaut nearest)</translation>
    </message>
    <message>
        <source>add AMOUNT to every payment from payment N (default 1)</source>
        <translation>ajouter AMOUNT à chaque paiement à partir du paiement N (par défaut 1)</translation>
    </message>
    <message>
        <source>add AMOUNT once, to payment N</source>
        <translation>ajouter AMOUNT une fois, au paiement N</translation>
    </message>
    <message>
        <source>points paid up front, percent of the loan; with
--fees AMOUNT (other prepaid charges) the summary adds
the Annual Percentage Rate, Finance Charge, Amount
Financed and Total of Payments (of the schedule
without extras)</source>
        <translation>points payés d&apos;avance, en pour cent du prêt&#xa0;; avec --fees AMOUNT (autres frais initiaux) le résumé ajoute le taux annuel effectif global, le coût du crédit, le montant financé et le total des paiements (du tableau sans versements supplémentaires)</translation>
    </message>
    <message>
        <source>the cost of credit as the United States APR (default)
or the European APRC, of the schedule&apos;s dated
payments (with --schedule or --compare); json gives
&quot;aprc&quot; in place of &quot;apr&quot;, text says APRC</source>
        <translation>le coût du crédit comme APR des États-Unis (par défaut) ou comme TAEG européen, des paiements datés du tableau (avec --schedule ou --compare)&#xa0;; json donne &quot;aprc&quot; au lieu de &quot;apr&quot;, text indique le TAEG</translation>
    </message>
    <message>
        <source>Loan terms (with --schedule or --compare; the term stays in months):</source>
        <translation>Conditions du prêt (avec --schedule ou --compare&#xa0;; la durée reste en mois)&#xa0;:</translation>
    </message>
    <message>
        <source>monthly (default), semi-monthly, biweekly, weekly,
four-weekly, quarterly, accelerated-biweekly,
accelerated-weekly</source>
        <translation>monthly (par défaut), semi-monthly, biweekly, weekly,
four-weekly, quarterly, accelerated-biweekly,
accelerated-weekly</translation>
    </message>
    <message>
        <source>payment (default: as often as the payments), monthly,
semi-annual, annual</source>
        <translation>payment (par défaut&#xa0;: aussi souvent que les paiements), monthly, semi-annual, annual</translation>
    </message>
    <message>
        <source>when the money is advanced; with --first-payment the
days before the first regular period are odd days</source>
        <translation>quand les fonds sont versés&#xa0;; avec --first-payment les jours avant la première période régulière sont des jours intercalaires</translation>
    </message>
    <message>
        <source>30/360 (default), actual/365, actual/actual</source>
        <translation>30/360 (par défaut), actual/365, actual/actual</translation>
    </message>
    <message>
        <source>the odd days&apos; interest in the first payment (default)
or paid at closing</source>
        <translation>les intérêts intercalaires dans la première échéance (par défaut) ou payés à la signature</translation>
    </message>
    <message>
        <source>the loan falls due with payment N</source>
        <translation>le prêt arrive à échéance au paiement N</translation>
    </message>
    <message>
        <source>the first K payments pay only the interest</source>
        <translation>les K premiers paiements ne paient que les intérêts</translation>
    </message>
    <message>
        <source>the annual rate from payment N (repeatable); the
payment is recomputed over the payments left</source>
        <translation>le taux annuel à partir du paiement N (répétable)&#xa0;; la mensualité est recalculée sur les paiements restants</translation>
    </message>
    <message>
        <source>at a rate change the payment stays and the term moves</source>
        <translation>lors d&apos;un changement de taux la mensualité reste et la durée change</translation>
    </message>
    <message>
        <source>an extra payment shortens the term (default) or
lowers the payment</source>
        <translation>un versement supplémentaire raccourcit la durée (par défaut) ou baisse la mensualité</translation>
    </message>
    <message>
        <source>With any of them json adds the terms, &quot;paymentsPerYear&quot;, &quot;rate&quot; on rows
where it changes and &quot;highestPayment&quot;; terms that do not fit the loan (a
rate change after the last payment, a balloon past the term) exit 2.</source>
        <translation>Avec l&apos;une d&apos;elles json ajoute les conditions, &quot;paymentsPerYear&quot;, &quot;rate&quot; sur les lignes où il change et &quot;highestPayment&quot;&#xa0;; des conditions qui ne conviennent pas au prêt (un changement de taux après le dernier paiement, un paiement final au-delà de la durée) sortent avec le statut 2.</translation>
    </message>
    <message>
        <source>csv: n,date,payment,interest,principal,extra,paid,balance and a total row;
json:
{&quot;inputs&quot;, &quot;payment&quot;, &quot;rows&quot;, &quot;totals&quot;} and &quot;saved&quot; with extras, &quot;apr&quot;,
&quot;financeCharge&quot;, &quot;amountFinanced&quot;, &quot;totalOfPayments&quot; with points or fees.
Amounts in csv and json are plain decimals with a point, whatever the locale.
pdf: the Schedule window&apos;s document, every row with the summary (with
--yearly the yearly table), then the chart page.</source>
        <translation>csv&#xa0;: n,date,payment,interest,principal,extra,paid,balance et une ligne de total&#xa0;;
json&#xa0;: {&quot;inputs&quot;, &quot;payment&quot;, &quot;rows&quot;, &quot;totals&quot;} et &quot;saved&quot; avec des versements supplémentaires, &quot;apr&quot;, &quot;financeCharge&quot;, &quot;amountFinanced&quot;, &quot;totalOfPayments&quot; avec des points ou des frais.
Les montants en csv et json sont des décimaux simples avec un point, quels que soient les paramètres régionaux.
pdf&#xa0;: le document de la fenêtre Tableau d&apos;amortissement, chaque ligne avec le résumé (avec --yearly le tableau annuel), puis la page du graphique.</translation>
    </message>
    <message>
        <source>Comparison of two offers (text, csv or json):</source>
        <translation>Comparaison de deux offres (text, csv ou json)&#xa0;:</translation>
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
        <translation>l&apos;offre B contre l&apos;offre A&#xa0;: A est --loan, --rate et --term avec la mensualité de la formule en centimes entiers (et --points, --fees et les conditions du prêt)&#xa0;; B prend FIELDS, une liste séparée par des virgules de rate=PERCENT, points=P, fees=AMOUNT, term=MONTHS et de ses propres conditions de prêt&#xa0;:
frequency=F, compounding=C, balloon-at=N,
interest-only=K (0&#xa0;: aucun), rate-change=PERCENT@N;...
(changements séparés par &quot;;&quot;, vide pour aucun),
keep-payment[=yes|no], arm=fixed:F/every:E/index:I/
margin:M/first-cap:C1/cap:C/lifetime-cap:L[/floor:R]
(les conditions de --arm avec &quot;:&quot; et &quot;/&quot;&#xa0;; none pour aucun taux variable),
extras=shorten|lower-payment&#xa0;; le reste vient de A</translation>
    </message>
    <message>
        <source>also the cost of each offer over YEARS years (what is
paid in them and what is owed then); the comparison
runs over them (else over the longer term)</source>
        <translation>aussi le coût de chaque offre sur YEARS ans (ce qui est payé pendant ces années et ce qui reste dû ensuite)&#xa0;; la comparaison porte sur elles (sinon sur la durée la plus longue)</translation>
    </message>
    <message>
        <source>The costs are compared at every moment either offer pays, counted from the
loan. Break-even is the first moment from which B costs no more than A at
every moment to the comparison&apos;s end: a payment number when both offers pay
at one frequency, else a month from the loan with the payment made then; an
earlier stretch where B cost no more is told as a crossing, and the offer
that is cheaper at the end is named. Simple payback counts payments, or
months when the frequencies differ.</source>
        <translation>Les coûts sont comparés à chaque moment où l&apos;une des offres paie, comptés à partir du prêt. Le seuil de rentabilité est le premier moment à partir duquel B ne coûte pas plus que A à chaque moment jusqu&apos;à la fin de la comparaison&#xa0;: un numéro de paiement quand les deux offres paient à la même fréquence, sinon un mois depuis le prêt avec le paiement fait alors&#xa0;; une période antérieure où B ne coûtait pas plus est signalée comme un croisement, et l&apos;offre la moins chère à la fin est nommée. Le retour simple compte des paiements, ou des mois quand les fréquences diffèrent.</translation>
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
        <translation>json&#xa0;: {&quot;a&quot;:{&quot;payment&quot;, &quot;finalPayment&quot;, &quot;interest&quot;, &quot;financeCharge&quot;, &quot;apr&quot;},
&quot;b&quot;:{...}, &quot;breakEven&quot;, &quot;simplePayback&quot;, &quot;cheaper&quot; (&quot;a&quot;, &quot;b&quot; ou &quot;same&quot;),
&quot;crossing&quot; ({&quot;noDearerFrom&quot;, &quot;dearerAgainAt&quot;})} (null là où il n&apos;y en a pas) et &quot;keep&quot; avec --keep. Avec une fréquence autre que monthly, un paiement final, des paiements d&apos;intérêts seuls ou des changements de taux, chaque offre ajoute &quot;frequency&quot;, &quot;paymentsPerYear&quot;, &quot;highestPayment&quot; et &quot;highestPaymentAt&quot; (csv&#xa0;: les lignes des conditions et highestPayment, highestPaymentAt). À des fréquences différentes, &quot;breakEven&quot; et &quot;crossing&quot; sont null et &quot;breakEvenAt&quot; et &quot;crossingAt&quot; ({&quot;noDearerFrom&quot;, &quot;dearerAgainAt&quot;}) donnent les moments sous la forme {&quot;months&quot;, &quot;offer&quot;, &quot;payment&quot;[, &quot;date&quot;]} (csv&#xa0;: breakEvenMonths).</translation>
    </message>
    <message>
        <source>Batch runs, one loan a line (csv or json):</source>
        <translation>Traitements par lots, un prêt par ligne (csv ou json)&#xa0;:</translation>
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
        <translation>lire les prêts dans FILE (- pour l&apos;entrée standard)&#xa0;: CSV avec un en-tête de clés de prêt (loan, rate, term, mode, cell, extra, extraFrom, points, fees, firstPayment, ... et id) ou JSON Lines, un objet de prêt par ligne&#xa0;; chaque clé de prêt est prise, les conditions du prêt aussi (frequency, loanDate, balloonAt, rateChanges, arm, costRule, ...), avec les chiffres de --schedule&#xa0;; écrire une ligne par prêt dans l&apos;ordre de l&apos;entrée&#xa0;: id, payment, payments, finalPayment, interest, paid, payoff, apr (le TAEG avec costRule eu), financeCharge, amountFinanced, error</translation>
    </message>
    <message>
        <source>the input&apos;s form (default: told by its first byte)</source>
        <translation>la forme de l&apos;entrée (par défaut&#xa0;: reconnue à son premier octet)</translation>
    </message>
    <message>
        <source>every row of each schedule, or its yearly rows, with
the loan&apos;s id (instead of one summary a line)</source>
        <translation>chaque ligne de chaque tableau d&apos;amortissement, ou ses lignes annuelles, avec l&apos;id du prêt (au lieu d&apos;un résumé par ligne)</translation>
    </message>
    <message>
        <source>compute on N threads (default: one per processor)</source>
        <translation>calculer sur N fils d&apos;exécution (par défaut&#xa0;: un par processeur)</translation>
    </message>
    <message>
        <source>A line that fails carries its reason in error and the run goes on; the
first ten failures are also named on standard error with their line
numbers. On a terminal, standard error shows the progress.</source>
        <translation>Une ligne en échec porte sa raison dans error et le traitement continue&#xa0;; les dix premiers échecs sont aussi nommés sur la sortie d&apos;erreur avec leurs numéros de ligne. Sur un terminal, la sortie d&apos;erreur montre la progression.</translation>
    </message>
    <message>
        <source>APR of a payment stream, as a lender discloses it (text or json):</source>
        <translation>Taux annuel d&apos;une suite de paiements, tel qu&apos;un prêteur le déclare (text ou json)&#xa0;:</translation>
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
        <translation>les versements et paiements de FILE (- pour l&apos;entrée standard)&#xa0;:
{&quot;method&quot;:&quot;us&quot; ou &quot;eu&quot;, &quot;advances&quot;:[{&quot;amount&quot;:
&quot;5000.00&quot;,&quot;date&quot;:&quot;1978-01-10&quot;}], &quot;payments&quot;:[{&quot;amount&quot;:
&quot;230.00&quot;,&quot;count&quot;:24,&quot;first&quot;:&quot;1978-02-10&quot;,&quot;every&quot;:
&quot;month&quot;}]}&#xa0;; every vaut month, half-month, week, 2 weeks,
4 weeks, quarter, 2 months ou year. json&#xa0;: {&quot;apr&quot;: &quot;9.686&quot;} ({&quot;aprc&quot;:...} avec eu, null sans taux)&#xa0;; text&#xa0;: le taux en pour cent. Un fichier illisible sort avec le statut 2, une suite sans taux avec 3.</translation>
    </message>
    <message>
        <source>Each mode uses three of the values and two of the increments: payment uses
loan, term, rate; loan uses payment, term, rate; rate uses loan, term,
payment; term uses loan, rate, payment. Options take &quot;--name value&quot; or
&quot;--name=value&quot;; numbers are written with a point (8.75), whatever the locale.</source>
        <translation>Chaque mode utilise trois des valeurs et deux des pas&#xa0;: payment utilise loan, term, rate&#xa0;; loan utilise payment, term, rate&#xa0;; rate utilise loan, term, payment&#xa0;; term utilise loan, rate, payment. Les options s&apos;écrivent &quot;--name value&quot; ou &quot;--name=value&quot;&#xa0;; les nombres s&apos;écrivent avec un point (8.75), quels que soient les paramètres régionaux.</translation>
    </message>
    <message>
        <source>After a calculation or conversion error the text, CSV and JSON forms still
show the grid as far as the table was built (nothing for pdf).</source>
        <translation>Après une erreur de calcul ou de conversion, les formes text, CSV et JSON montrent encore la grille aussi loin que le tableau a été construit (rien pour pdf).</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 1 the output could not be written; 2 usage error
(also a bad --cell, month or amount, and pdf with --compare; with --batch an
input that cannot be read or a header column that is no loan key);
3 calculation error (no valid results for these inputs) or a schedule that
cannot be built (its reason on standard error); 4 conversion error (for
example a term that is not a whole number); 5 with --batch, some lines
failed (each with its reason).</source>
        <translation>Statut de sortie&#xa0;: 0&#xa0;succès&#xa0;; 1&#xa0;la sortie n&apos;a pas pu être écrite&#xa0;; 2&#xa0;erreur d&apos;utilisation (aussi une --cell, un mois ou un montant invalide, et pdf avec --compare&#xa0;; avec --batch une entrée illisible ou une colonne d&apos;en-tête qui n&apos;est pas une clé de prêt)&#xa0;; 3&#xa0;erreur de calcul (aucun résultat valable pour ces valeurs) ou un tableau d&apos;amortissement impossible à établir (sa raison sur la sortie d&apos;erreur)&#xa0;; 4&#xa0;erreur de conversion (par exemple une durée qui n&apos;est pas un nombre entier)&#xa0;; 5&#xa0;avec --batch, des lignes ont échoué (chacune avec sa raison).</translation>
    </message>
</context>
<context>
    <name>vn::ChartOptions</name>
    <message>
        <source>--apr-of takes only --format, --output and --regional, not %1</source>
        <extracomment>%1: the option&apos;s name (not translated).</extracomment>
        <translation>--apr-of n&apos;accepte que --format, --output et --regional, pas %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <extracomment>%1: the option&apos;s name (not translated).</extracomment>
        <translation>l&apos;option %1 demande une valeur</translation>
    </message>
    <message>
        <source>option --apr-of needs a file name (- for standard input)</source>
        <translation>l&apos;option --apr-of demande un nom de fichier (- pour l&apos;entrée standard)</translation>
    </message>
    <message>
        <source>option --format: &apos;%2&apos; is not one of text, json with --apr-of</source>
        <extracomment>%2: the value given (not translated).</extracomment>
        <translation>option --format&#xa0;: &apos;%2&apos; n&apos;est pas l&apos;une des valeurs text, json avec --apr-of</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not one of %3</source>
        <extracomment>%1: the option&apos;s name; %2: the value given; %3: the values it takes (none translated).</extracomment>
        <translation>option %1&#xa0;: &apos;%2&apos; n&apos;est pas l&apos;une des valeurs %3</translation>
    </message>
    <message>
        <source>option --output needs a file name</source>
        <translation>l&apos;option --output demande un nom de fichier</translation>
    </message>
    <message>
        <source>--keep needs --compare</source>
        <translation>--keep demande --compare</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a number (write it with a point, e.g. 8.75)</source>
        <extracomment>%1: the option&apos;s name; %2: the value given (neither translated).</extracomment>
        <translation>option %1&#xa0;: &apos;%2&apos; n&apos;est pas un nombre (écrivez-le avec un point, p. ex. 8.75)</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a 32-bit whole number</source>
        <translation>option %1&#xa0;: &apos;%2&apos; n&apos;est pas un nombre entier sur 32 bits</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not COLUMN,ROW with a column 1 to 7 and a row 1 to 11</source>
        <translation>option %1&#xa0;: &apos;%2&apos; n&apos;est pas COLUMN,ROW avec une colonne de 1 à 7 et une ligne de 1 à 11</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a date written YYYY-MM-DD or a month written YYYY-MM (e.g. 2027-01)</source>
        <translation>option %1&#xa0;: &apos;%2&apos; n&apos;est ni une date écrite YYYY-MM-DD ni un mois écrit YYYY-MM (p. ex. 2027-01)</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not AMOUNT or AMOUNT@PAYMENT (amount at least 0, payment from 1)</source>
        <translation>option %1&#xa0;: &apos;%2&apos; n&apos;est pas AMOUNT ou AMOUNT@PAYMENT (montant d&apos;au moins 0, paiement à partir de 1)</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not AMOUNT@PAYMENT (amount at least 0, payment from 1)</source>
        <translation>option %1&#xa0;: &apos;%2&apos; n&apos;est pas AMOUNT@PAYMENT (montant d&apos;au moins 0, paiement à partir de 1)</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a number of at least 0 (write it with a point)</source>
        <translation>option %1&#xa0;: &apos;%2&apos; n&apos;est pas un nombre d&apos;au moins 0 (écrivez-le avec un point)</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a whole number of years of at least 1</source>
        <translation>option %1&#xa0;: &apos;%2&apos; n&apos;est pas un nombre entier d&apos;années d&apos;au moins 1</translation>
    </message>
    <message>
        <source>option --batch needs a file name (- for standard input)</source>
        <translation>l&apos;option --batch demande un nom de fichier (- pour l&apos;entrée standard)</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a whole number of at least 1</source>
        <translation>option %1&#xa0;: &apos;%2&apos; n&apos;est pas un nombre entier d&apos;au moins 1</translation>
    </message>
    <message>
        <source>%1 needs --batch</source>
        <extracomment>%1: the option&apos;s name (not translated).</extracomment>
        <translation>%1 demande --batch</translation>
    </message>
    <message>
        <source>--schedule cannot be combined with --batch</source>
        <translation>--schedule ne peut pas être combiné avec --batch</translation>
    </message>
    <message>
        <source>--compare cannot be combined with --batch</source>
        <translation>--compare ne peut pas être combiné avec --batch</translation>
    </message>
    <message>
        <source>%1 cannot be combined with --batch: give it as a column or key of the input</source>
        <extracomment>%1: the option&apos;s name (not translated); a column or key: of the batch&apos;s CSV or JSON input.</extracomment>
        <translation>%1 ne peut pas être combiné avec --batch&#xa0;: donnez-le comme colonne ou clé de l&apos;entrée</translation>
    </message>
    <message>
        <source>--batch writes --format csv or json</source>
        <translation>--batch écrit --format csv ou json</translation>
    </message>
    <message>
        <source>--yearly needs --schedule (with --batch, use --rows yearly)</source>
        <translation>--yearly demande --schedule (avec --batch, utilisez --rows yearly)</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a date written YYYY-MM-DD</source>
        <translation>option %1&#xa0;: &apos;%2&apos; n&apos;est pas une date écrite YYYY-MM-DD</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a whole number of payments of at least 1</source>
        <translation>option %1&#xa0;: &apos;%2&apos; n&apos;est pas un nombre entier de paiements d&apos;au moins 1</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not PERCENT@PAYMENT (rate at least 0, payment from 1)</source>
        <translation>option %1&#xa0;: &apos;%2&apos; n&apos;est pas PERCENT@PAYMENT (taux d&apos;au moins 0, paiement à partir de 1)</translation>
    </message>
    <message>
        <source>option %1: %3</source>
        <extracomment>%1: the option&apos;s name; %3: why its terms are refused, in English.</extracomment>
        <translation>option %1&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 needs --schedule or --compare</source>
        <translation>%1 demande --schedule ou --compare</translation>
    </message>
    <message>
        <source>--schedule and --compare cannot be combined</source>
        <translation>--schedule et --compare ne peuvent pas être combinés</translation>
    </message>
    <message>
        <source>%1 needs --schedule</source>
        <translation>%1 demande --schedule</translation>
    </message>
    <message>
        <source>--format pdf is not available with --compare (use text, csv or json)</source>
        <translation>--format pdf n&apos;est pas disponible avec --compare (utilisez text, csv ou json)</translation>
    </message>
    <message>
        <source>--format pdf needs --output FILE</source>
        <translation>--format pdf demande --output FILE</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1: what was typed, as it is.</extracomment>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1: what was typed, as it is: a word that is no option nor an option&apos;s value.</extracomment>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option --compare: %1: &apos;%2&apos; is not one of %3</source>
        <extracomment>%1: the name of a field of --compare; %2: its value; %3: the values it takes (none translated).</extracomment>
        <translation>option --compare&#xa0;: %1&#xa0;: &apos;%2&apos; n&apos;est pas l&apos;une des valeurs %3</translation>
    </message>
    <message>
        <source>option --compare: %1 is given twice</source>
        <extracomment>%1: the name of a field of --compare (not translated).</extracomment>
        <translation>option --compare&#xa0;: %1 est donné deux fois</translation>
    </message>
    <message>
        <source>option --compare: &apos;%1&apos; is not NAME=VALUE</source>
        <extracomment>%1: the name of a field of --compare (not translated); NAME=VALUE stays as it is.</extracomment>
        <translation>option --compare&#xa0;: &apos;%1&apos; n&apos;est pas NAME=VALUE</translation>
    </message>
    <message>
        <source>option --compare: %1: &apos;%2&apos; is not a number of at least 0 written with a point</source>
        <extracomment>%1: the name of a field of --compare; %2: its value (neither translated).</extracomment>
        <translation>option --compare&#xa0;: %1&#xa0;: &apos;%2&apos; n&apos;est pas un nombre d&apos;au moins 0 écrit avec un point</translation>
    </message>
    <message>
        <source>option --compare: %1: &apos;%2&apos; is not a whole number of months of at least 1</source>
        <translation>option --compare&#xa0;: %1&#xa0;: &apos;%2&apos; n&apos;est pas un nombre entier de mois d&apos;au moins 1</translation>
    </message>
    <message>
        <source>option --compare: %1: &apos;%2&apos; is not a whole number of payments (0: none)</source>
        <translation>option --compare&#xa0;: %1&#xa0;: &apos;%2&apos; n&apos;est pas un nombre entier de paiements (0&#xa0;: aucun)</translation>
    </message>
    <message>
        <source>option --compare: %1: &apos;%2&apos; is not PERCENT@PAYMENT;... (rate at least 0, payment from 1; empty for none)</source>
        <translation>option --compare&#xa0;: %1&#xa0;: &apos;%2&apos; n&apos;est pas PERCENT@PAYMENT;... (taux d&apos;au moins 0, paiement à partir de 1&#xa0;; vide pour aucun)</translation>
    </message>
    <message>
        <source>option --compare: %1: &apos;%2&apos; is not yes or no</source>
        <extracomment>%1: the name of a field of --compare; %2: its value; yes and no stay as they are.</extracomment>
        <translation>option --compare&#xa0;: %1&#xa0;: &apos;%2&apos; n&apos;est ni yes ni no</translation>
    </message>
    <message>
        <source>option --compare: %1: &apos;%2&apos; %3</source>
        <extracomment>%1: the name of a field of --compare; %2: its value; %3: why the terms are refused, in English.</extracomment>
        <translation>option --compare&#xa0;: %1&#xa0;: &apos;%2&apos; %3</translation>
    </message>
    <message>
        <source>option --compare: unknown field &apos;%1&apos; (%3)</source>
        <extracomment>%1: the name typed; %3: the names --compare takes (neither translated).</extracomment>
        <translation>option --compare&#xa0;: champ inconnu &apos;%1&apos; (%3)</translation>
    </message>
    <message>
        <source>option --compare: no fields given (for example rate=8.25,points=2)</source>
        <translation>option --compare&#xa0;: aucun champ donné (par exemple rate=8.25,points=2)</translation>
    </message>
    <message>
        <source>Try &apos;varnello-chart --help&apos; for more information.</source>
        <translation>Essayez &apos;varnello-chart --help&apos; pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>--format pdf is not available here</source>
        <translation>--format pdf n&apos;est pas disponible ici</translation>
    </message>
    <message>
        <source>%1: cannot be opened</source>
        <extracomment>%1: the scenario file&apos;s name.</extracomment>
        <translation>%1&#xa0;: impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <extracomment>%1: the scenario file&apos;s name.</extracomment>
        <translation>%1&#xa0;: impossible de lire le fichier</translation>
    </message>
    <message>
        <source>%1: key &quot;firstPayment&quot;: the chart tool dates payments from the 1st of a month</source>
        <extracomment>%1: the scenario file&apos;s name; &quot;firstPayment&quot; is a key of the file (not translated).</extracomment>
        <translation>%1&#xa0;: clé &quot;firstPayment&quot;&#xa0;: l&apos;outil de tableaux date les paiements à partir du 1er du mois</translation>
    </message>
</context>
<context>
    <name>vn::Compare</name>
    <message>
        <source>%1 a month</source>
        <translation>%1 par mois</translation>
    </message>
    <message>
        <source>%1 twice a month</source>
        <translation>%1 deux fois par mois</translation>
    </message>
    <message>
        <source>%1 every two weeks</source>
        <translation>%1 toutes les deux semaines</translation>
    </message>
    <message>
        <source>%1 a week</source>
        <translation>%1 par semaine</translation>
    </message>
    <message>
        <source>%1 every four weeks</source>
        <translation>%1 toutes les quatre semaines</translation>
    </message>
    <message>
        <source>%1 a quarter</source>
        <translation>%1 par trimestre</translation>
    </message>
    <message>
        <source>Up-front charges</source>
        <translation>Frais initiaux</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>Final payment</source>
        <translation>Dernier paiement</translation>
    </message>
    <message>
        <source>Highest payment</source>
        <translation>Paiement le plus élevé</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Intérêts totaux</translation>
    </message>
    <message>
        <source>Finance charge</source>
        <translation>Coût du crédit</translation>
    </message>
    <message numerus="yes">
        <source>Cost if kept %n year(s)</source>
        <translation>
            <numerusform>Coût sur %n an</numerusform>
            <numerusform>Coût sur %n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Cost over the whole term</source>
        <translation>Coût sur toute la durée</translation>
    </message>
    <message>
        <source>%1 (payment %2)</source>
        <translation>%1 (paiement %2)</translation>
    </message>
    <message>
        <source>%1 (payment %2, %3)</source>
        <extracomment>The highest payment, its number and its date.</extracomment>
        <translation>%1 (paiement %2, %3)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Break-even: -</source>
        <translation>Seuil de rentabilité : -</translation>
    </message>
    <message>
        <source>Break-even: none</source>
        <translation>Seuil de rentabilité : aucun</translation>
    </message>
    <message>
        <source>Break-even: none within the term</source>
        <translation>Seuil de rentabilité : aucun sur la durée</translation>
    </message>
    <message numerus="yes">
        <source>Break-even: none within the %n year(s) chosen</source>
        <translation>
            <numerusform>Seuil de rentabilité : aucun sur l&apos;an choisi (%n)</numerusform>
            <numerusform>Seuil de rentabilité : aucun sur les %n ans choisis</numerusform>
        </translation>
    </message>
    <message>
        <source>Break-even: from month %1 (offer %2&apos;s payment %3)</source>
        <extracomment>%1 months from the loan, %2 the offer (A or B), %3 its payment&apos;s number, %4 that payment&apos;s date.</extracomment>
        <translation>Seuil de rentabilité : à partir du mois %1 (paiement %3 de l&apos;offre %2)</translation>
    </message>
    <message>
        <source>Break-even: from month %1 (offer %2&apos;s payment %3, %4)</source>
        <translation>Seuil de rentabilité : à partir du mois %1 (paiement %3 de l&apos;offre %2, %4)</translation>
    </message>
    <message>
        <source>Break-even: from the first payment</source>
        <translation>Seuil de rentabilité : dès le premier paiement</translation>
    </message>
    <message numerus="yes">
        <source>Break-even: after %n payment(s)</source>
        <translation>
            <numerusform>Seuil de rentabilité : après %n paiement</numerusform>
            <numerusform>Seuil de rentabilité : après %n paiements</numerusform>
        </translation>
    </message>
    <message>
        <source>Simple payback: -</source>
        <translation>Retour simple : -</translation>
    </message>
    <message numerus="yes">
        <source>Simple payback: %n month(s)</source>
        <translation>
            <numerusform>Retour simple : %n mois</numerusform>
            <numerusform>Retour simple : %n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Simple payback: %n payment(s)</source>
        <translation>
            <numerusform>Retour simple : %n paiement</numerusform>
            <numerusform>Retour simple : %n paiements</numerusform>
        </translation>
    </message>
    <message>
        <source>Simple payback: none within the term</source>
        <translation>Retour simple : aucun sur la durée</translation>
    </message>
    <message>
        <source>Simple payback: none</source>
        <translation>Retour simple : aucun</translation>
    </message>
    <message>
        <source>Valid results cannot be calculated for these offers.</source>
        <translation>Aucun résultat valable ne peut être calculé pour ces offres.</translation>
    </message>
    <message>
        <source>An amount must not exceed %1.</source>
        <translation>Un montant ne doit pas dépasser %1.</translation>
    </message>
    <message>
        <source>Offer %1: %2</source>
        <extracomment>%1 is A or B, %2 why that offer&apos;s schedule cannot be built.</extracomment>
        <translation>Offre %1 : %2</translation>
    </message>
    <message>
        <source>Over the whole term, both offers cost the same.</source>
        <translation>Sur toute la durée, les deux offres coûtent autant.</translation>
    </message>
    <message numerus="yes">
        <source>Over %n year(s), both offers cost the same.</source>
        <translation>
            <numerusform>Sur %n an, les deux offres coûtent autant.</numerusform>
            <numerusform>Sur %n ans, les deux offres coûtent autant.</numerusform>
        </translation>
    </message>
    <message>
        <source>Over the whole term, A costs %1 less.</source>
        <translation>Sur toute la durée, A coûte %1 de moins.</translation>
    </message>
    <message numerus="yes">
        <source>Over %n year(s), A costs %1 less.</source>
        <translation>
            <numerusform>Sur %n an, A coûte %1 de moins.</numerusform>
            <numerusform>Sur %n ans, A coûte %1 de moins.</numerusform>
        </translation>
    </message>
    <message>
        <source>Over the whole term, B costs %1 less.</source>
        <translation>Sur toute la durée, B coûte %1 de moins.</translation>
    </message>
    <message numerus="yes">
        <source>Over %n year(s), B costs %1 less.</source>
        <translation>
            <numerusform>Sur %n an, B coûte %1 de moins.</numerusform>
            <numerusform>Sur %n ans, B coûte %1 de moins.</numerusform>
        </translation>
    </message>
    <message>
        <source>B costs %1 more up front</source>
        <translation>B coûte %1 de plus au départ</translation>
    </message>
    <message>
        <source>B costs %1 less up front</source>
        <translation>B coûte %1 de moins au départ</translation>
    </message>
    <message>
        <source>B costs the same up front</source>
        <translation>B coûte autant au départ</translation>
    </message>
    <message>
        <source> and pays %1 less a year</source>
        <translation> et paie %1 de moins par an</translation>
    </message>
    <message>
        <source> and pays %1 more a year</source>
        <translation> et paie %1 de plus par an</translation>
    </message>
    <message>
        <source> and pays the same a year</source>
        <translation> et paie autant par an</translation>
    </message>
    <message>
        <source> and saves %1 a month</source>
        <translation> et économise %1 par mois</translation>
    </message>
    <message>
        <source> and saves %1 a payment</source>
        <translation> et économise %1 par paiement</translation>
    </message>
    <message>
        <source> and costs %1 more a month</source>
        <translation> et coûte %1 de plus par mois</translation>
    </message>
    <message>
        <source> and costs %1 more a payment</source>
        <translation> et coûte %1 de plus par paiement</translation>
    </message>
    <message>
        <source> and has the same monthly payment</source>
        <translation> et a la même mensualité</translation>
    </message>
    <message>
        <source> and has the same payment</source>
        <translation> et a le même paiement</translation>
    </message>
    <message>
        <source>; it does not become the cheaper loan within the term</source>
        <translation>; il ne devient pas le prêt le moins cher sur la durée</translation>
    </message>
    <message numerus="yes">
        <source>; it does not become the cheaper loan within the %n year(s) chosen</source>
        <translation>
            <numerusform>; il ne devient pas le prêt le moins cher sur l&apos;an choisi (%n)</numerusform>
            <numerusform>; il ne devient pas le prêt le moins cher sur les %n ans choisis</numerusform>
        </translation>
    </message>
    <message>
        <source>; it becomes the cheaper loan from month %1 (offer %2&apos;s payment %3)</source>
        <translation>; il devient le prêt le moins cher à partir du mois %1 (paiement %3 de l&apos;offre %2)</translation>
    </message>
    <message>
        <source>; it becomes the cheaper loan from month %1 (offer %2&apos;s payment %3, %4)</source>
        <translation>; il devient le prêt le moins cher à partir du mois %1 (paiement %3 de l&apos;offre %2, %4)</translation>
    </message>
    <message>
        <source>; it is the cheaper loan from the first payment</source>
        <translation>; il est le prêt le moins cher dès le premier paiement</translation>
    </message>
    <message numerus="yes">
        <source>; it becomes the cheaper loan after %n payment(s)</source>
        <translation>
            <numerusform>; il devient le prêt le moins cher après %n paiement</numerusform>
            <numerusform>; il devient le prêt le moins cher après %n paiements</numerusform>
        </translation>
    </message>
    <message>
        <source> (it cost no more than A from payment %1, but more again from payment %2)</source>
        <translation> (il ne coûtait pas plus que A à partir du paiement %1, mais de nouveau plus à partir du paiement %2)</translation>
    </message>
    <message>
        <source> (it cost no more than A from month %1, but more again from month %2)</source>
        <translation> (il ne coûtait pas plus que A à partir du mois %1, mais de nouveau plus à partir du mois %2)</translation>
    </message>
    <message>
        <source> No simple payback within the term.</source>
        <translation> Pas de retour simple sur la durée.</translation>
    </message>
    <message>
        <source> No simple payback.</source>
        <translation> Pas de retour simple.</translation>
    </message>
    <message>
        <source> Simple payback of offer A: no extra charges.</source>
        <translation> Retour simple de l&apos;offre A : aucun frais supplémentaire.</translation>
    </message>
    <message>
        <source> Simple payback: no extra charges.</source>
        <translation> Retour simple : aucun frais supplémentaire.</translation>
    </message>
    <message numerus="yes">
        <source> Simple payback of offer A: %n month(s).</source>
        <translation>
            <numerusform> Retour simple de l&apos;offre A : %n mois.</numerusform>
            <numerusform> Retour simple de l&apos;offre A : %n mois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Simple payback: %n month(s).</source>
        <translation>
            <numerusform> Retour simple : %n mois.</numerusform>
            <numerusform> Retour simple : %n mois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Simple payback of offer A: %n payment(s).</source>
        <translation>
            <numerusform> Retour simple de l&apos;offre A : %n paiement.</numerusform>
            <numerusform> Retour simple de l&apos;offre A : %n paiements.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Simple payback: %n payment(s).</source>
        <translation>
            <numerusform> Retour simple : %n paiement.</numerusform>
            <numerusform> Retour simple : %n paiements.</numerusform>
        </translation>
    </message>
    <message>
        <source>A and B cost the same.</source>
        <translation>A et B coûtent autant.</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Paiements</translation>
    </message>
    <message>
        <source>Compounding</source>
        <translation>Capitalisation</translation>
    </message>
    <message>
        <source>Balloon with payment</source>
        <translation>Paiement ballon au paiement</translation>
    </message>
    <message>
        <source>Interest-only payments</source>
        <translation>Paiements d&apos;intérêts seuls</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Changements de taux</translation>
    </message>
    <message>
        <source>Keep the payment</source>
        <translation>Garder le paiement</translation>
    </message>
    <message>
        <source>Adjustable rate</source>
        <translation>Taux variable</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Offer A</source>
        <translation>Offre A</translation>
    </message>
    <message>
        <source>Offer B</source>
        <translation>Offre B</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Montant du prêt</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Term (months)</source>
        <translation>Durée (mois)</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Other charges</source>
        <translation>Autres frais</translation>
    </message>
    <message>
        <source>Over the whole term, offer A costs %1 less.</source>
        <translation>Sur toute la durée, l&apos;offre A coûte %1 de moins.</translation>
    </message>
    <message numerus="yes">
        <source>Over %n year(s), offer A costs %1 less.</source>
        <translation>
            <numerusform>Sur %n an, l&apos;offre A coûte %1 de moins.</numerusform>
            <numerusform>Sur %n ans, l&apos;offre A coûte %1 de moins.</numerusform>
        </translation>
    </message>
    <message>
        <source>Over the whole term, offer B costs %1 less.</source>
        <translation>Sur toute la durée, l&apos;offre B coûte %1 de moins.</translation>
    </message>
    <message numerus="yes">
        <source>Over %n year(s), offer B costs %1 less.</source>
        <translation>
            <numerusform>Sur %n an, l&apos;offre B coûte %1 de moins.</numerusform>
            <numerusform>Sur %n ans, l&apos;offre B coûte %1 de moins.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <extracomment>The term: %n months (a numeral).</extracomment>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>Term</source>
        <extracomment>Row caption of the chart tool&apos;s comparison: the term of each offer.</extracomment>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Fees</source>
        <extracomment>Row caption of the chart tool&apos;s comparison: each offer&apos;s other charges.</extracomment>
        <translation>Frais</translation>
    </message>
    <message numerus="yes">
        <source>Cost over %n years</source>
        <extracomment>Row caption: each offer&apos;s cost over the %n years it is kept (a numeral).</extracomment>
        <translation>
            <numerusform>Coût sur %n an</numerusform>
            <numerusform>Coût sur %n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Comparison of two offers on a loan of %1</source>
        <translation>Comparaison de deux offres pour un prêt de %1</translation>
    </message>
    <message>
        <source>month %1 (offer %2&apos;s payment %3)</source>
        <extracomment>A moment: %1 months from the loan (a number with one decimal), %2 the offer (A or B), %3 its payment&apos;s number.</extracomment>
        <translation>mois %1 (paiement %3 de l&apos;offre %2)</translation>
    </message>
    <message>
        <source>month %1 (offer %2&apos;s payment %3, %4)</source>
        <extracomment>A moment as above; %4: the payment&apos;s date.</extracomment>
        <translation>mois %1 (paiement %3 de l&apos;offre %2, %4)</translation>
    </message>
    <message numerus="yes">
        <source>Break-even: none within the %n year(s) kept.</source>
        <extracomment>%n: the years the offers are kept (a numeral).</extracomment>
        <translation>
            <numerusform>Seuil de rentabilité&#xa0;: aucun sur l&apos;an de détention (%n).</numerusform>
            <numerusform>Seuil de rentabilité&#xa0;: aucun sur les %n ans de détention.</numerusform>
        </translation>
    </message>
    <message>
        <source>Break-even: none within the term.</source>
        <translation>Seuil de rentabilité&#xa0;: aucun sur la durée.</translation>
    </message>
    <message>
        <source>Break-even: from payment %1 on, offer B has cost no more than offer A.</source>
        <extracomment>%1: the payment&apos;s number.</extracomment>
        <translation>Seuil de rentabilité&#xa0;: à partir du paiement %1, l&apos;offre B n&apos;a pas coûté plus que l&apos;offre A.</translation>
    </message>
    <message>
        <source>Break-even: from %1 on, offer B has cost no more than offer A.</source>
        <extracomment>%1: a moment, &quot;month 26.3 (offer B&apos;s payment 57)&quot;.</extracomment>
        <translation>Seuil de rentabilité&#xa0;: à partir du %1, l&apos;offre B n&apos;a pas coûté plus que l&apos;offre A.</translation>
    </message>
    <message>
        <source>Offer B had cost no more than offer A from payment %1, but cost more again from payment %2.</source>
        <extracomment>%1 and %2: payments&apos; numbers.</extracomment>
        <translation>L&apos;offre B ne coûtait pas plus que l&apos;offre A à partir du paiement %1, mais de nouveau plus à partir du paiement %2.</translation>
    </message>
    <message>
        <source>Offer B had cost no more than offer A from %1, but cost more again from %2.</source>
        <extracomment>%1 and %2: moments, &quot;month 26.3 (offer B&apos;s payment 57)&quot;.</extracomment>
        <translation>L&apos;offre B ne coûtait pas plus que l&apos;offre A à partir du %1, mais de nouveau plus à partir du %2.</translation>
    </message>
    <message numerus="yes">
        <source>Simple payback: %n months of the lower payments repay the lower-rate offer&apos;s extra charges.</source>
        <translation>
            <numerusform>Retour simple&#xa0;: %n mois de paiements plus bas remboursent les frais supplémentaires de l&apos;offre au taux le plus bas.</numerusform>
            <numerusform>Retour simple&#xa0;: %n mois de paiements plus bas remboursent les frais supplémentaires de l&apos;offre au taux le plus bas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Simple payback: %n months of the lower payment repay the lower-rate offer&apos;s extra charges.</source>
        <translation>
            <numerusform>Retour simple&#xa0;: %n mois du paiement plus bas remboursent les frais supplémentaires de l&apos;offre au taux le plus bas.</numerusform>
            <numerusform>Retour simple&#xa0;: %n mois du paiement plus bas remboursent les frais supplémentaires de l&apos;offre au taux le plus bas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Simple payback: none within the term.</source>
        <translation>Retour simple&#xa0;: aucun sur la durée.</translation>
    </message>
    <message>
        <source>Simple payback: none (equal rates, or no lower payment).</source>
        <translation>Retour simple&#xa0;: aucun (taux égaux, ou pas de paiement plus bas).</translation>
    </message>
    <message>
        <source>APRC</source>
        <extracomment>Row caption: the annual percentage rate of charge (EU rule).</extracomment>
        <translation>TAEG</translation>
    </message>
    <message>
        <source>APR</source>
        <extracomment>Row caption: the annual percentage rate (US rule).</extracomment>
        <translation>Taux annuel (APR)</translation>
    </message>
    <message>
        <source>Simple payback: no extra charges</source>
        <translation>Retour simple&#xa0;: aucun frais supplémentaire</translation>
    </message>
    <message>
        <source>Simple payback: the lower-rate offer has no extra charges.</source>
        <translation>Retour simple&#xa0;: l&apos;offre au taux le plus bas n&apos;a aucun frais supplémentaire.</translation>
    </message>
</context>
<context>
    <name>vn::Engine</name>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation>Tableau des mensualités</translation>
    </message>
    <message>
        <source>Chart of Loan Amounts</source>
        <translation>Tableau des montants de prêt</translation>
    </message>
    <message>
        <source>Chart of Interest Rates</source>
        <translation>Tableau des taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Chart of Terms in Months</source>
        <translation>Tableau des durées en mois</translation>
    </message>
    <message>
        <source>Monthly payments</source>
        <translation>Mensualités</translation>
    </message>
    <message>
        <source>Loan amounts</source>
        <translation>Montants de prêt</translation>
    </message>
    <message>
        <source>Interest rates</source>
        <translation>Taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Terms in months</source>
        <translation>Durées en mois</translation>
    </message>
    <message>
        <source> Grid is displaying Payment Amounts</source>
        <translation> Le tableau affiche les mensualités</translation>
    </message>
    <message>
        <source> Grid is displaying Loan Amounts</source>
        <translation> Le tableau affiche les montants de prêt</translation>
    </message>
    <message>
        <source> Grid is displaying Interest Rates</source>
        <translation> Le tableau affiche les taux d&apos;intérêt</translation>
    </message>
    <message>
        <source> Grid is displaying Term in Months</source>
        <translation> Le tableau affiche les durées en mois</translation>
    </message>
    <message>
        <source> Loan / Rate</source>
        <extracomment>The grid&apos;s corner cell: the quantities of its rows / its columns.</extracomment>
        <translation> Prêt / Taux</translation>
    </message>
    <message>
        <source> Pmt / Rate</source>
        <extracomment>The grid&apos;s corner cell: the quantities of its rows / its columns (Pmt: monthly payment).</extracomment>
        <translation> Mens. / Taux</translation>
    </message>
    <message>
        <source> Loan / Pmt</source>
        <extracomment>The grid&apos;s corner cell: the quantities of its rows / its columns (Pmt: monthly payment).</extracomment>
        <translation> Prêt / Mens.</translation>
    </message>
    <message>
        <source>Loan</source>
        <extracomment>Row caption of an input in the main window: the loan amount.</extracomment>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Months</source>
        <extracomment>Row caption of an input in the main window: the term in months.</extracomment>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Rate</source>
        <extracomment>Row caption of an input in the main window: the annual interest rate.</extracomment>
        <translation>Taux</translation>
    </message>
    <message>
        <source>PMT</source>
        <extracomment>Row caption of an input in the main window: the monthly payment (short form).</extracomment>
        <translation>Mens.</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By</source>
        <translation>Incrément des prêts</translation>
    </message>
    <message>
        <source>Increment Interest Rates By</source>
        <translation>Incrément des taux</translation>
    </message>
    <message>
        <source>Increment Payments By</source>
        <translation>Incrément des mensualités</translation>
    </message>
    <message>
        <source>Loan Amount:</source>
        <translation>Montant du prêt&#xa0;:</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Taux d&apos;intérêt&#xa0;:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Mensualité&#xa0;:</translation>
    </message>
    <message>
        <source>Loan Amounts incremented by </source>
        <extracomment>Followed by the increment, e.g. &quot;$1000&quot;.</extracomment>
        <translation>Montants de prêt par pas de </translation>
    </message>
    <message>
        <source>Interest Rates incremented by </source>
        <extracomment>Followed by the increment, e.g. &quot;1/4%&quot;.</extracomment>
        <translation>Taux d&apos;intérêt par pas de </translation>
    </message>
    <message>
        <source>Payment Amounts incremented by </source>
        <extracomment>Followed by the increment, e.g. &quot;$75&quot;.</extracomment>
        <translation>Mensualités par pas de </translation>
    </message>
</context>
<context>
    <name>vn::Loan</name>
    <message>
        <source>%1: %2 has more decimals than the currency&apos;s %3.</source>
        <extracomment>%1: the loan&apos;s key of the amount (not translated); %2: the amount; %3: the currency&apos;s decimals.</extracomment>
        <translation>%1&#xa0;: %2 a plus de décimales que les %3 de la devise.</translation>
    </message>
    <message>
        <source>%1: payment %2 is after the last payment (%3).</source>
        <extracomment>%1: the loan&apos;s key of the extra (not translated); %2: its payment; %3: the last payment.</extracomment>
        <translation>%1&#xa0;: l’échéance %2 vient après la dernière échéance (%3).</translation>
    </message>
    <message>
        <source>%1: the last payment would fall after the year %2.</source>
        <extracomment>%1: the loan&apos;s key of the first payment date (not translated); %2: the last year a date can have.</extracomment>
        <translation>%1&#xa0;: la dernière échéance tomberait après l’an %2.</translation>
    </message>
    <message>
        <source>The loan amount must be more than %1.</source>
        <translation>Le montant du prêt doit dépasser %1.</translation>
    </message>
    <message>
        <source>The term must be at least 1 month.</source>
        <translation>La durée doit être d’au moins 1 mois.</translation>
    </message>
    <message>
        <source>The payment must be more than %1.</source>
        <translation>Le paiement doit dépasser %1.</translation>
    </message>
    <message>
        <source>The interest rate must not be negative.</source>
        <translation>Le taux d’intérêt ne doit pas être négatif.</translation>
    </message>
    <message>
        <source>A payment of %1 only equals the first month&apos;s interest, so the loan is never repaid.</source>
        <translation>Une mensualité de %1 égale seulement les intérêts du premier mois&#xa0;: le prêt n’est jamais remboursé.</translation>
    </message>
    <message>
        <source>A payment of %1 only equals the first period&apos;s interest, so the loan is never repaid.</source>
        <translation>Un paiement de %1 égale seulement les intérêts de la première période&#xa0;: le prêt n’est jamais remboursé.</translation>
    </message>
    <message>
        <source>A payment of %1 does not cover the first month&apos;s interest of %2, so the loan is never repaid.</source>
        <translation>Une mensualité de %1 ne couvre pas les intérêts du premier mois, %2&#xa0;: le prêt n’est jamais remboursé.</translation>
    </message>
    <message>
        <source>A payment of %1 does not cover the first period&apos;s interest of %2, so the loan is never repaid.</source>
        <translation>Un paiement de %1 ne couvre pas les intérêts de la première période, %2&#xa0;: le prêt n’est jamais remboursé.</translation>
    </message>
    <message>
        <source>The schedule stops at %1 payments: a term of %2 months is longer.</source>
        <extracomment>%1: the most payments a schedule has; %2: the term in months.</extracomment>
        <translation>Le tableau s’arrête à %1 échéances&#xa0;: une durée de %2 mois est plus longue.</translation>
    </message>
    <message>
        <source>The schedule stops at %1 payments, and the loan is not repaid within them.</source>
        <translation>Le tableau s’arrête à %1 échéances, et le prêt n’est pas remboursé dans ce délai.</translation>
    </message>
    <message>
        <source>An amount must not exceed %1.</source>
        <translation>Un montant ne doit pas dépasser %1.</translation>
    </message>
    <message>
        <source>An extra payment must not be negative.</source>
        <translation>Un versement supplémentaire ne doit pas être négatif.</translation>
    </message>
    <message>
        <source>Semi-monthly payments fall on the 1st and 16th or on the 15th and the month&apos;s last day; the first payment must be on one of those days.</source>
        <translation>Les échéances bimensuelles tombent le 1er et le 16 ou le 15 et le dernier jour du mois&#xa0;; la première échéance doit tomber l’un de ces jours.</translation>
    </message>
    <message>
        <source>Semi-monthly payments need the first payment date.</source>
        <translation>Les échéances bimensuelles demandent la date de la première échéance.</translation>
    </message>
    <message>
        <source>An actual day count needs the loan date or the first payment date.</source>
        <translation>Un décompte des jours réels demande la date du prêt ou la date de la première échéance.</translation>
    </message>
    <message>
        <source>A date is not a calendar date.</source>
        <translation>Une date n’existe pas dans le calendrier.</translation>
    </message>
    <message>
        <source>The first payment must come after the loan date.</source>
        <translation>La première échéance doit venir après la date du prêt.</translation>
    </message>
    <message>
        <source>Compounding other than at each payment needs the 30/360 day count.</source>
        <translation>Une capitalisation autre qu’à chaque échéance demande le décompte des jours 30/360.</translation>
    </message>
    <message>
        <source>Rate changes must come in the order of their payments, from payment 1 on, with rates that are not negative.</source>
        <translation>Les changements de taux doivent suivre l’ordre de leurs échéances, à partir de l’échéance 1, avec des taux qui ne sont pas négatifs.</translation>
    </message>
    <message>
        <source>A rate change from payment %1 comes after the last payment, %2.</source>
        <extracomment>%1: the payment the rate changes from; %2: the number of the last payment.</extracomment>
        <translation>Un changement de taux à partir de l’échéance %1 vient après la dernière échéance, %2.</translation>
    </message>
    <message>
        <source>A balloon with payment %1 comes after the last payment, %2.</source>
        <extracomment>%1: the payment of the balloon; %2: the number of the last payment.</extracomment>
        <translation>Un paiement final avec l’échéance %1 vient après la dernière échéance, %2.</translation>
    </message>
    <message>
        <source>Interest-only payments (%1) exceed the loan&apos;s %2 payments.</source>
        <extracomment>%1: the interest-only payments; %2: all the loan&apos;s payments.</extracomment>
        <translation>Les échéances d’intérêts seuls (%1) dépassent les %2 échéances du prêt.</translation>
    </message>
    <message>
        <source>A payment of %1 does not cover the interest of %2 from payment %3 on, so the loan is never repaid.</source>
        <extracomment>%1: the payment; %2: the interest of one period; %3: the payment&apos;s number.</extracomment>
        <translation>Un paiement de %1 ne couvre pas les intérêts de %2 à partir de l’échéance %3&#xa0;: le prêt n’est jamais remboursé.</translation>
    </message>
    <message>
        <source>This cell has no value: the calculation fails (%1).</source>
        <extracomment>%1: the calculation&apos;s error message.</extracomment>
        <translation>Cette cellule n’a pas de valeur&#xa0;: le calcul échoue (%1).</translation>
    </message>
    <message>
        <source>This cell has no value: %1.</source>
        <extracomment>%1: why a text is no number.</extracomment>
        <translation>Cette cellule n’a pas de valeur&#xa0;: %1.</translation>
    </message>
    <message>
        <source>There is no such cell in this table.</source>
        <translation>Ce tableau n’a pas de telle cellule.</translation>
    </message>
    <message>
        <source>The balance passes %1 with payment %2: the payments do not repay the loan.</source>
        <extracomment>%1: the largest balance a schedule holds; %2: the payment whose balance passes it.</extracomment>
        <translation>Le solde dépasse %1 à l’échéance %2&#xa0;: les paiements ne remboursent pas le prêt.</translation>
    </message>
</context>
<context>
    <name>vn::OfferTermsDialog</name>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>6.5@61; 7@121</source>
        <extracomment>An example of the list&apos;s form: the rate from a payment, changes separated by semicolons.</extracomment>
        <translation>6,5@61; 7@121</translation>
    </message>
    <message>
        <source>&amp;Keep the payment at a rate change</source>
        <translation>&amp;Garder le paiement à un changement de taux</translation>
    </message>
    <message>
        <source>&amp;Adjustable rate</source>
        <translation>Taux &amp;variable</translation>
    </message>
    <message>
        <source>&amp;Balloon with payment</source>
        <translation>Paiement &amp;ballon au paiement</translation>
    </message>
    <message>
        <source>The rate changes are not a list such as %1.</source>
        <translation>Les changements de taux ne sont pas une liste telle que %1.</translation>
    </message>
    <message>
        <source>The adjustable-rate terms cannot be read: %1.</source>
        <translation>Les conditions du taux variable sont illisibles : %1.</translation>
    </message>
    <message>
        <source>Interest-o&amp;nly payments</source>
        <translation>Paiements d&apos;intérêts s&amp;euls</translation>
    </message>
    <message>
        <source>Rate c&amp;hanges (%@payment)</source>
        <translation>C&amp;hangements de taux (%@paiement)</translation>
    </message>
</context>
<context>
    <name>vn::ProductPicture</name>
    <message>
        <source>Fixed-rate loan calculator</source>
        <translation>Calculatrice de prêts à taux fixe</translation>
    </message>
</context>
<context>
    <name>vn::SaveFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>vn::ScenarioDocument</name>
    <message>
        <source>&amp;Open Scenario...</source>
        <translation>&amp;Ouvrir un scénario...</translation>
    </message>
    <message>
        <source>&amp;Save Scenario</source>
        <translation>&amp;Enregistrer le scénario</translation>
    </message>
    <message>
        <source>Save Scenario &amp;As...</source>
        <translation>Enregistrer le scénario &amp;sous...</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <extracomment>The main window&apos;s title with a scenario open: the file&apos;s name, the unsaved mark, the program.</extracomment>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Varnello scenarios (*.varnello)</source>
        <translation>Scénarios Varnello (*.varnello)</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Open Scenario</source>
        <translation>Ouvrir un scénario</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>vn::Schedule</name>
    <message>
        <source>Total paid</source>
        <translation>Total payé</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Échéances</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Supplément</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>Column header: the payment&apos;s number.</extracomment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>payment %1</source>
        <translation>échéance %1</translation>
    </message>
    <message>
        <source>payment %1 (%2)</source>
        <extracomment>The payment&apos;s number and its date.</extracomment>
        <translation>échéance %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n payment(s)</source>
        <translation>
            <numerusform>%n échéance</numerusform>
            <numerusform>%n échéances</numerusform>
        </translation>
    </message>
    <message>
        <source>Number of payments</source>
        <translation>Nombre d’échéances</translation>
    </message>
    <message>
        <source>Final payment</source>
        <translation>Dernière échéance</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Total des intérêts</translation>
    </message>
    <message>
        <source>Paid off with</source>
        <translation>Remboursé à</translation>
    </message>
    <message>
        <source>Principal exceeds interest from</source>
        <translation>Capital supérieur aux intérêts dès</translation>
    </message>
    <message>
        <source>no payment</source>
        <translation>aucune échéance</translation>
    </message>
    <message>
        <source>Term</source>
        <extracomment>Summary caption: a note on the schedule&apos;s term.</extracomment>
        <translation>Durée</translation>
    </message>
    <message numerus="yes">
        <source>The schedule has %n payment(s) more than the cell shows (%1 against %2): the payment is rounded to the cent.</source>
        <extracomment>%n: the payments beyond the cell&apos;s term; %1 the schedule&apos;s payments, %2 the cell&apos;s.</extracomment>
        <translation>
            <numerusform>Le tableau compte %n échéance de plus que la cellule (%1 contre %2) : la mensualité est arrondie au centime.</numerusform>
            <numerusform>Le tableau compte %n échéances de plus que la cellule (%1 contre %2) : la mensualité est arrondie au centime.</numerusform>
        </translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation>Versements supplémentaires</translation>
    </message>
    <message>
        <source>Paid off sooner by</source>
        <translation>Remboursé plus tôt de</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Intérêts économisés</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <extracomment>The cell of the grid: its column and row numbers.</extracomment>
        <translation>Colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>Loan %1   Rate %2   Term until paid off (the cell shows %3 months)   Payment %4</source>
        <extracomment>The cell&apos;s loan; %3: the term in months that the cell shows (a number with decimals).</extracomment>
        <translation>Prêt %1   Taux %2   Durée jusqu’au remboursement (la cellule indique %3 mois)   Mensualité %4</translation>
    </message>
    <message>
        <source>Loan %1   Rate %2   Term %3 months   Payment %4</source>
        <extracomment>The cell&apos;s loan: amount, annual rate, term in months and monthly payment.</extracomment>
        <translation>Prêt %1   Taux %2   Durée %3 mois   Mensualité %4</translation>
    </message>
    <message>
        <source>Payments a year</source>
        <translation>Échéances par an</translation>
    </message>
    <message>
        <source>Highest payment</source>
        <translation>Échéance la plus élevée</translation>
    </message>
    <message>
        <source>Interest only</source>
        <translation>Intérêts seuls</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Paiement final</translation>
    </message>
    <message>
        <source>Prepaid interest</source>
        <translation>Intérêts payés d’avance</translation>
    </message>
    <message>
        <source>Odd days&apos; interest in the first payment</source>
        <translation>Intérêts intercalaires dans la première échéance</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Changements de taux</translation>
    </message>
    <message>
        <source>Paid</source>
        <extracomment>Column header of the yearly schedule: what the year&apos;s payments and extras paid.</extracomment>
        <translation>Payé</translation>
    </message>
    <message>
        <source>Paid off</source>
        <extracomment>Summary caption: the payment, or its date, that pays the loan off.</extracomment>
        <translation>Remboursé</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>Summary value: principal never exceeds interest.</extracomment>
        <translation>jamais</translation>
    </message>
    <message>
        <source>Payments sooner</source>
        <extracomment>Summary caption: how many payments fewer the extra payments make.</extracomment>
        <translation>Échéances en moins</translation>
    </message>
    <message>
        <source>APRC</source>
        <translation>TAEG</translation>
    </message>
    <message>
        <source>Annual Percentage Rate</source>
        <translation>Taux annuel effectif global</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>The APRC assumes the rates shown.</source>
        <translation>Le TAEG suppose les taux indiqués.</translation>
    </message>
    <message>
        <source>The APR assumes the rates shown.</source>
        <translation>Le taux annuel effectif global suppose les taux indiqués.</translation>
    </message>
    <message>
        <source>Finance Charge</source>
        <translation>Coût du crédit</translation>
    </message>
    <message>
        <source>Amount Financed</source>
        <translation>Montant financé</translation>
    </message>
    <message>
        <source>Total of Payments</source>
        <translation>Total des paiements</translation>
    </message>
    <message>
        <source>Repayment schedule of the loan table&apos;s cell %1,%2</source>
        <translation>Tableau d’amortissement de la cellule %1,%2 du tableau des montants</translation>
    </message>
    <message>
        <source>Repayment schedule of the rate table&apos;s cell %1,%2</source>
        <translation>Tableau d’amortissement de la cellule %1,%2 du tableau des taux</translation>
    </message>
    <message>
        <source>Repayment schedule of the term table&apos;s cell %1,%2</source>
        <translation>Tableau d’amortissement de la cellule %1,%2 du tableau des durées</translation>
    </message>
    <message>
        <source>Repayment schedule of the payment table&apos;s cell %1,%2</source>
        <translation>Tableau d’amortissement de la cellule %1,%2 du tableau des mensualités</translation>
    </message>
    <message>
        <source>Loan %1   Rate %2   No fixed term   Payment %3</source>
        <translation>Prêt %1   Taux %2   Sans durée fixe   Mensualité %3</translation>
    </message>
    <message>
        <source>Extra %1 a month from payment %2</source>
        <extracomment>%1: the extra amount; %2: the payment it starts with.</extracomment>
        <translation>Supplément de %1 par mois à partir de l’échéance %2</translation>
    </message>
    <message>
        <source>Lump sum %1 with payment %2</source>
        <extracomment>%1: the lump sum; %2: the payment it comes with.</extracomment>
        <translation>Somme forfaitaire de %1 avec l’échéance %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A summary caption and its colon.</extracomment>
        <translation>%1&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>The schedule has %n payment(s) more than the cell&apos;s term of %1 shows: the payment is whole cents, the final one pays the rest.</source>
        <extracomment>%n: the payments beyond the cell&apos;s term; %1: the payments of the cell&apos;s term.</extracomment>
        <translation>
            <numerusform>L’échéancier compte %n échéance de plus que les %1 de la durée de la cellule&#xa0;: la mensualité est en centimes entiers, la dernière paie le reste.</numerusform>
            <numerusform>L’échéancier compte %n échéances de plus que les %1 de la durée de la cellule&#xa0;: la mensualité est en centimes entiers, la dernière paie le reste.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cost of credit is that of the schedule without extra payments.</source>
        <translation>Le coût du crédit est celui de l’échéancier sans versements supplémentaires.</translation>
    </message>
    <message>
        <source>monthly</source>
        <extracomment>A frequency of payments in a summary line: &quot;12 (monthly, compounding monthly, day count 30/360)&quot;.</extracomment>
        <translation>mensuel</translation>
    </message>
    <message>
        <source>semi-monthly</source>
        <translation>bimensuel</translation>
    </message>
    <message>
        <source>biweekly</source>
        <translation>toutes les deux semaines</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>hebdomadaire</translation>
    </message>
    <message>
        <source>four-weekly</source>
        <translation>toutes les quatre semaines</translation>
    </message>
    <message>
        <source>quarterly</source>
        <translation>trimestriel</translation>
    </message>
    <message>
        <source>accelerated-biweekly</source>
        <translation>accéléré toutes les deux semaines</translation>
    </message>
    <message>
        <source>accelerated-weekly</source>
        <translation>accéléré hebdomadaire</translation>
    </message>
    <message>
        <source>compounding payment</source>
        <extracomment>How often interest is compounded; &quot;payment&quot;: as often as the payments are made.</extracomment>
        <translation>capitalisation aussi souvent que les paiements</translation>
    </message>
    <message>
        <source>compounding monthly</source>
        <translation>capitalisation mensuelle</translation>
    </message>
    <message>
        <source>compounding semi-annual</source>
        <translation>capitalisation semestrielle</translation>
    </message>
    <message>
        <source>compounding annual</source>
        <translation>capitalisation annuelle</translation>
    </message>
    <message>
        <source>day count 30/360</source>
        <extracomment>The day count convention of the interest of odd days.</extracomment>
        <translation>décompte des jours 30/360</translation>
    </message>
    <message>
        <source>day count actual/365</source>
        <translation>décompte des jours réel/365</translation>
    </message>
    <message>
        <source>day count actual/actual</source>
        <translation>décompte des jours réel/réel</translation>
    </message>
    <message>
        <source>%1 with payment %2 (%3)</source>
        <translation>%1 avec l’échéance %2 (%3)</translation>
    </message>
    <message>
        <source>%1 with payment %2</source>
        <translation>%1 avec l’échéance %2</translation>
    </message>
    <message>
        <source>payments 1 to %1, %2 first</source>
        <extracomment>%1: the last interest-only payment&apos;s number; %2: the first payment&apos;s amount.</extracomment>
        <translation>échéances 1 à %1, %2 d’abord</translation>
    </message>
    <message>
        <source>%1 from payment %2</source>
        <extracomment>%1: the new rate; %2: the payment it applies from.</extracomment>
        <translation>%1 à partir de l’échéance %2</translation>
    </message>
</context>
<context>
    <name>vn::ScheduleChart</name>
    <message>
        <source>No schedule to chart.</source>
        <translation>Aucun tableau d&apos;amortissement à représenter.</translation>
    </message>
    <message>
        <source>Balance owed</source>
        <translation>Capital restant dû</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Paid off: payment %1</source>
        <translation>Remboursé&#xa0;: échéance %1</translation>
    </message>
    <message>
        <source>Without extra payments</source>
        <translation>Sans remboursements anticipés</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>With extra payments</source>
        <translation>Avec remboursements anticipés</translation>
    </message>
    <message>
        <source>Interest and principal per year</source>
        <translation>Intérêts et capital par an</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Balance owed: %1 at the start, paid off with payment %2</source>
        <translation>Capital restant dû&#xa0;: %1 au départ, remboursé à l&apos;échéance %2</translation>
    </message>
    <message>
        <source>; with extra payments paid off with payment %1</source>
        <translation>; avec remboursements anticipés, remboursé à l&apos;échéance %1</translation>
    </message>
    <message>
        <source>. Interest and principal per year:</source>
        <translation>. Intérêts et capital par an&#xa0;:</translation>
    </message>
    <message>
        <source> %1: interest %2, principal %3;</source>
        <translation> %1&#xa0;: intérêts %2, capital %3&#xa0;;</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Paiement final</translation>
    </message>
</context>
<context>
    <name>vn::ScheduleDocument</name>
    <message>
        <source>Balance and interest and principal per year</source>
        <translation>Solde, intérêts et capital par an</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>vn::ScheduleModel</name>
    <message>
        <source>Payment ro&amp;w</source>
        <extracomment>The stepper that picks the row of the grid&apos;s cell, whose rows are payments. The marked key (Alt+W in English) must differ from the other keys of the Schedule window.</extracomment>
        <translation>&amp;Ligne des mensualités</translation>
    </message>
    <message>
        <source>Loan amount ro&amp;w</source>
        <extracomment>The stepper that picks the row of the grid&apos;s cell, whose rows are loan amounts. Same key as &quot;Payment ro&amp;w&quot;.</extracomment>
        <translation>&amp;Ligne des montants</translation>
    </message>
    <message>
        <source>Rate co&amp;lumn</source>
        <extracomment>The stepper that picks the column of the grid&apos;s cell, whose columns are rates. The marked key (Alt+L in English) must differ from the other keys of the Schedule window.</extracomment>
        <translation>Colonne de&amp;s taux</translation>
    </message>
    <message>
        <source>Payment co&amp;lumn</source>
        <extracomment>The stepper that picks the column of the grid&apos;s cell, whose columns are payments. Same key as &quot;Rate co&amp;lumn&quot;.</extracomment>
        <translation>Colonne de&amp;s mensualités</translation>
    </message>
</context>
<context>
    <name>vn::TAboutBox</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Tarrowby Software creates award-winning financial calculators for consumers, professionals and corporations in the banking, real estate, mortgage and financial services industries.</source>
        <translation>Tarrowby Software crée des calculatrices financières primées pour les particuliers, les professionnels et les entreprises de la banque, de l&apos;immobilier, du crédit hypothécaire et des services financiers.</translation>
    </message>
    <message>
        <source>The help document is in English.</source>
        <translation>L&apos;aide n&apos;existe qu&apos;en anglais.</translation>
    </message>
    <message>
        <source>Visit Tarrowby&apos; website at:</source>
        <translation>Site web de Tarrowby&#xa0;:</translation>
    </message>
    <message>
        <source> Click to visit Tarrowby Software&apos;s website ...</source>
        <translation> Cliquez pour visiter le site web de Tarrowby Software ...</translation>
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
        <translation> Fermer À propos ...</translation>
    </message>
</context>
<context>
    <name>vn::THelpViewer</name>
    <message>
        <source>it has no topics</source>
        <translation>il ne contient aucune rubrique</translation>
    </message>
    <message>
        <source>a topic has no id</source>
        <translation>une rubrique n&apos;a pas d&apos;identifiant</translation>
    </message>
    <message>
        <source>the topic id &quot;%1&quot; is used twice</source>
        <translation>l&apos;identifiant de rubrique «&#xa0;%1&#xa0;» est utilisé deux fois</translation>
    </message>
    <message>
        <source>Cannot find the help file &quot;%1&quot;.</source>
        <translation>Le fichier d&apos;aide «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>Cannot open the help file &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be used: it is larger than 16 MB.</source>
        <translation>Le fichier d&apos;aide «&#xa0;%1&#xa0;» est inutilisable&#xa0;: il dépasse 16&#xa0;Mo.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be used: %2.</source>
        <translation>Le fichier d&apos;aide «&#xa0;%1&#xa0;» est inutilisable&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Varnello Help</source>
        <translation>Aide de Varnello</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the word you are looking for:</source>
        <translation>&amp;Tapez les premières lettres du mot recherché&#xa0;:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>How to &amp;Use Help</source>
        <translation>&amp;Utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>How to Use Help</source>
        <translation>Utiliser l&apos;aide</translation>
    </message>
</context>
<context>
    <name>vn::THttpCli</name>
    <message>
        <source>Not a web address: %1</source>
        <translation>Ce n&apos;est pas une adresse web&#xa0;: %1</translation>
    </message>
    <message>
        <source>Request cancelled</source>
        <translation>Requête annulée</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>Requête interrompue</translation>
    </message>
    <message>
        <source>No data received for %1</source>
        <translation>Aucune donnée reçue depuis %1</translation>
    </message>
    <message>
        <source>The request did not end within %1</source>
        <translation>La requête ne s&apos;est pas terminée en %1</translation>
    </message>
    <message>
        <source>The answer is larger than %1 bytes</source>
        <translation>La réponse dépasse %1 octets</translation>
    </message>
    <message>
        <source>Could not store the received data</source>
        <translation>Impossible d&apos;enregistrer les données reçues</translation>
    </message>
    <message>
        <source>Not enough memory to receive the answer</source>
        <translation>Mémoire insuffisante pour recevoir la réponse</translation>
    </message>
    <message>
        <source>The server sent the answer encoded as &quot;%1&quot;, which was not asked for</source>
        <translation>Le serveur a envoyé la réponse codée en «&#xa0;%1&#xa0;», ce qui n&apos;était pas demandé</translation>
    </message>
    <message>
        <source>A redirect from https to http was refused</source>
        <translation>Une redirection de https vers http a été refusée</translation>
    </message>
    <message>
        <source>The server redirected more than %1 times</source>
        <translation>Le serveur a redirigé plus de %1 fois</translation>
    </message>
    <message>
        <source>A redirect to &quot;%1&quot; was refused</source>
        <translation>Une redirection vers «&#xa0;%1&#xa0;» a été refusée</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted: %1</source>
        <translation>Le certificat du serveur n&apos;est pas reconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>No HTTP answer</source>
        <translation>Aucune réponse HTTP</translation>
    </message>
    <message>
        <source>Connection closed after %1 of %2 bytes</source>
        <translation>Connexion fermée après %1 octets sur %2</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>Statut HTTP %1</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1&#xa0;ms</translation>
    </message>
</context>
<context>
    <name>vn::TIniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>The file %1 is too large to be kept by %2: the values were not saved.</source>
        <translation>Le fichier %1 est trop volumineux pour %2&#xa0;: les valeurs n&apos;ont pas été enregistrées.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written back as it is: the values were not saved.</source>
        <translation>Le fichier %1 ne peut pas être réécrit tel quel&#xa0;: les valeurs n&apos;ont pas été enregistrées.</translation>
    </message>
</context>
<context>
    <name>vn::TPrinterSetupDialog</name>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>Le dossier de %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Format&#xa0;:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>PDF file (asks for its name when printing)</source>
        <translation>Fichier PDF (nom demandé à l&apos;impression)</translation>
    </message>
    <message>
        <source>A PDF file</source>
        <translation>Un fichier PDF</translation>
    </message>
    <message>
        <source>Where: %1</source>
        <translation>Où : %1</translation>
    </message>
</context>
<context>
    <name>vn::TQRPaymentChart</name>
    <message>
        <source> months</source>
        <translation> mois</translation>
    </message>
    <message>
        <source>of Results</source>
        <translation>des résultats</translation>
    </message>
    <message>
        <source>Printed at </source>
        <translation>Imprimé le </translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied, for the accuracy or</source>
        <translation>REMARQUE&#xa0;:  Malgré le soin apporté à ces calculs, il n&apos;existe AUCUNE GARANTIE, expresse ou implicite, quant à leur exactitude ou</translation>
    </message>
    <message>
        <source>applicability of this information to your particular financial situation.  Please consult your own qualified advisor before making financial decisions.</source>
        <translation>leur pertinence pour votre situation financière.  Consultez votre propre conseiller qualifié avant toute décision financière.</translation>
    </message>
</context>
<context>
    <name>vn::TQRPreview</name>
    <message>
        <source>Page preview</source>
        <translation>Aperçu de la page</translation>
    </message>
    <message>
        <source>Empty page</source>
        <translation>Page vide</translation>
    </message>
    <message>
        <source>Page %1 of %2: %3</source>
        <translation>Page %1 sur %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>vn::TQuickRep</name>
    <message>
        <source>Preparing Page</source>
        <translation>Préparation de la page</translation>
    </message>
    <message>
        <source>Preview of Page</source>
        <translation>Aperçu de la page</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>
Page %1</source>
        <translation>
Page %1</translation>
    </message>
    <message>
        <source>Printing report %1</source>
        <translation>Impression du rapport %1</translation>
    </message>
    <message>
        <source>Preparing report %1</source>
        <translation>Préparation du rapport %1</translation>
    </message>
</context>
<context>
    <name>vn::TWaitForm</name>
    <message>
        <source>Please Wait</source>
        <translation>Veuillez patienter</translation>
    </message>
</context>
<context>
    <name>vn::TWebDlProgress</name>
    <message>
        <source>Download Progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>vn::TWebFileInfo</name>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Erreur de téléchargement</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <source>Current version is %1.<byte value="xd"/>Version %2 is available.<byte value="xd"/></source>
        <translation>La version actuelle est %1.<byte value="xd"/>La version %2 est disponible.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Could not retrieve version information from the Internet.<byte value="xd"/>Error unknown.</source>
        <translation>Impossible d&apos;obtenir les informations de version sur Internet.<byte value="xd"/>Erreur inconnue.</translation>
    </message>
    <message>
        <source>Could not retrieve version information from the Internet.<byte value="xd"/>Error: &quot;%1.&quot;</source>
        <translation>Impossible d&apos;obtenir les informations de version sur Internet.<byte value="xd"/>Erreur&#xa0;: «&#xa0;%1.&#xa0;»</translation>
    </message>
    <message>
        <source>No Update Found</source>
        <translation>Aucune mise à jour trouvée</translation>
    </message>
    <message>
        <source>There is no update available.</source>
        <translation>Aucune mise à jour n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Download the update?</source>
        <translation>Télécharger la mise à jour&#xa0;?</translation>
    </message>
    <message>
        <source>Application (*.EXE)|*.EXE</source>
        <translation>Application (*.EXE)|*.EXE</translation>
    </message>
    <message>
        <source>Zipped File|*.ZIP</source>
        <translation>Archive ZIP|*.ZIP</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*</source>
        <translation>Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.<byte value="xd"/>Error unknown.</source>
        <translation>Une erreur est survenue pendant le téléchargement de la mise à jour.<byte value="xd"/>Erreur inconnue.</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.<byte value="xd"/>Error: &quot;%1.&quot;</source>
        <translation>Une erreur est survenue pendant le téléchargement de la mise à jour.<byte value="xd"/>Erreur&#xa0;: «&#xa0;%1.&#xa0;»</translation>
    </message>
    <message>
        <source>The version information did not come over a secure (https) connection.</source>
        <translation>Les informations de version ne sont pas arrivées par une connexion sécurisée (https).</translation>
    </message>
    <message>
        <source>The version information gives no digest for it.</source>
        <translation>Les informations de version n&apos;indiquent pas d&apos;empreinte pour elle.</translation>
    </message>
    <message>
        <source>Update Not Verified</source>
        <translation>Mise à jour non vérifiée</translation>
    </message>
    <message>
        <source>The update could not be verified, so it was not started.<byte value="xd"/>%1<byte value="xd"/>It was saved as %2.</source>
        <translation>La mise à jour n&apos;a pas pu être vérifiée et n&apos;a donc pas été lancée.<byte value="xd"/>%1<byte value="xd"/>Elle a été enregistrée sous %2.</translation>
    </message>
    <message>
        <source>Do you want to install the update now?<byte value="xd"/>This will close %1.</source>
        <translation>Voulez-vous installer la mise à jour maintenant&#xa0;?<byte value="xd"/>Cela fermera %1.</translation>
    </message>
    <message>
        <source>Do you want to install the update now?</source>
        <translation>Voulez-vous installer la mise à jour maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Can not start program.</source>
        <translation>Impossible de lancer le programme.</translation>
    </message>
    <message>
        <source>Downloading ReadMe</source>
        <translation>Téléchargement du fichier LisezMoi</translation>
    </message>
    <message>
        <source>The ReadMe file is not a document</source>
        <translation>Le fichier LisezMoi n&apos;est pas un document</translation>
    </message>
    <message>
        <source>Would you like to view the ReadMe file?</source>
        <translation>Voulez-vous afficher le fichier LisezMoi&#xa0;?</translation>
    </message>
    <message>
        <source>Retrieving ReadMe...</source>
        <translation>Récupération du fichier LisezMoi...</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>LisezMoi</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Missing Home URL</source>
        <translation>Adresse d&apos;accueil manquante</translation>
    </message>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no home url was provided.</source>
        <translation>Impossible d&apos;obtenir les informations de version<byte value="xd"/>car aucune adresse d&apos;accueil n&apos;a été fournie.</translation>
    </message>
    <message>
        <source>Missing Tag Information</source>
        <translation>Informations de balise manquantes</translation>
    </message>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no tag information was provided.</source>
        <translation>Impossible d&apos;obtenir les informations de version<byte value="xd"/>car aucune information de balise n&apos;a été fournie.</translation>
    </message>
    <message>
        <source>The version check did not end within %1</source>
        <translation>La vérification de version ne s&apos;est pas terminée en %1</translation>
    </message>
    <message>
        <source>Checking For Update...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>The version page&apos;s redirect from https to http was refused</source>
        <translation>La redirection de la page de version de https vers http a été refusée</translation>
    </message>
    <message>
        <source>The version pages redirect in a chain longer than %1 pages</source>
        <translation>Les pages de version redirigent en une chaîne de plus de %1 pages</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Error retrieving update information.<byte value="xd"/>Exception: %1.</source>
        <translation>Erreur lors de l&apos;obtention des informations de mise à jour.<byte value="xd"/>Exception&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Téléchargement de la mise à jour</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The downloaded file does not match its SHA-256 digest and was removed</source>
        <translation>Le fichier téléchargé ne correspond pas à son empreinte SHA-256 et a été supprimé</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 of %2 bytes received.</source>
        <translation>%1 octets reçus sur %2.</translation>
    </message>
    <message>
        <source>%1 bytes received.</source>
        <translation>%1 octets reçus.</translation>
    </message>
</context>
<context>
    <name>vn::TfrmCheckApr</name>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Half-month</source>
        <translation>Quinzaine</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 semaines</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 semaines</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>2 months</source>
        <translation>2 mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Check an APR</source>
        <translation>Vérifier un TAEG</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>United States APR</source>
        <translation>TAEG américain (APR)</translation>
    </message>
    <message>
        <source>European APRC</source>
        <translation>TAEG européen</translation>
    </message>
    <message>
        <source>Amount advanced</source>
        <translation>Montant versé</translation>
    </message>
    <message>
        <source>Date advanced</source>
        <translation>Date du versement</translation>
    </message>
    <message>
        <source>&amp;Rule:</source>
        <translation>&amp;Règle&#xa0;:</translation>
    </message>
    <message>
        <source>Amount a&amp;dvanced:</source>
        <translation>&amp;Montant versé&#xa0;:</translation>
    </message>
    <message>
        <source>Da&amp;te advanced:</source>
        <translation>Date du &amp;versement&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Payments</source>
        <translation>&amp;Échéances</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Première échéance</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Périodicité</translation>
    </message>
    <message>
        <source>Add pa&amp;yments</source>
        <translation>&amp;Ajouter des échéances</translation>
    </message>
    <message>
        <source>R&amp;emove payments</source>
        <translation>&amp;Supprimer des échéances</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Payments %1: amount</source>
        <translation>Échéances %1&#xa0;: montant</translation>
    </message>
    <message>
        <source>Payments %1: number</source>
        <translation>Échéances %1&#xa0;: nombre</translation>
    </message>
    <message>
        <source>Payments %1: first payment date</source>
        <translation>Échéances %1&#xa0;: date de la première</translation>
    </message>
    <message>
        <source>Payments %1: every</source>
        <translation>Échéances %1&#xa0;: périodicité</translation>
    </message>
    <message>
        <source>Enter the amount advanced: a number above 0 with at most two decimals.</source>
        <translation>Saisissez le montant versé&#xa0;: un nombre supérieur à 0 avec au plus deux décimales.</translation>
    </message>
    <message>
        <source>Payments %1: enter the amount, a number above 0 with at most two decimals.</source>
        <translation>Échéances %1&#xa0;: saisissez le montant, un nombre supérieur à 0 avec au plus deux décimales.</translation>
    </message>
    <message>
        <source>Payments %1: the first payment falls before the advance.</source>
        <translation>Échéances %1&#xa0;: la première échéance précède le versement.</translation>
    </message>
    <message>
        <source>Annual Percentage Rate of Charge</source>
        <translation>Taux annuel effectif global</translation>
    </message>
    <message>
        <source>Annual Percentage Rate</source>
        <translation>Taux annuel (APR)</translation>
    </message>
    <message>
        <source>%1: none</source>
        <translation>%1&#xa0;: aucun</translation>
    </message>
    <message>
        <source>The payments do not exceed the amount advanced.</source>
        <translation>Les échéances ne dépassent pas le montant versé.</translation>
    </message>
    <message>
        <source>The rate would be 10^12 % or more.</source>
        <translation>Le taux serait de 10^12&#xa0;% ou plus.</translation>
    </message>
    <message>
        <source>No positive rate balances the payments with the amount advanced.</source>
        <translation>Aucun taux positif n&apos;équilibre les échéances et le montant versé.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The rule&apos;s name and its rate, in the regional percent form: &quot;Annual Percentage Rate: 8.994%&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Enter the date advanced, for example %1.</source>
        <translation>Saisissez la date du versement, par exemple %1.</translation>
    </message>
    <message>
        <source>Payments %1: enter the first payment&apos;s date, for example %2.</source>
        <translation>Échéances %1&#xa0;: saisissez la date de la première échéance, par exemple %2.</translation>
    </message>
</context>
<context>
    <name>vn::TfrmCompareOffers</name>
    <message>
        <source>Compare Offers</source>
        <translation>Comparer des offres</translation>
    </message>
    <message>
        <source>Offer B rate (%)</source>
        <translation>Taux de l&apos;offre B (%)</translation>
    </message>
    <message>
        <source>Offer B term (months)</source>
        <translation>Durée de l&apos;offre B (mois)</translation>
    </message>
    <message>
        <source>Offer A points (%)</source>
        <translation>Points de l&apos;offre A (%)</translation>
    </message>
    <message>
        <source>Offer B points (%)</source>
        <translation>Points de l&apos;offre B (%)</translation>
    </message>
    <message>
        <source>Offer A other charges</source>
        <translation>Autres frais de l&apos;offre A</translation>
    </message>
    <message>
        <source>Offer B other charges</source>
        <translation>Autres frais de l&apos;offre B</translation>
    </message>
    <message>
        <source>Keep the loan (years)</source>
        <translation>Garder le prêt (années)</translation>
    </message>
    <message>
        <source>Offer A loan amount</source>
        <translation>Montant du prêt de l&apos;offre A</translation>
    </message>
    <message>
        <source>Offer B loan amount</source>
        <translation>Montant du prêt de l&apos;offre B</translation>
    </message>
    <message>
        <source>Offer A rate (%)</source>
        <translation>Taux de l&apos;offre A (%)</translation>
    </message>
    <message>
        <source>Offer A term (months)</source>
        <translation>Durée de l&apos;offre A (mois)</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Montant du prêt</translation>
    </message>
    <message>
        <source>&amp;Rate (%)</source>
        <translation>&amp;Taux (%)</translation>
    </message>
    <message>
        <source>&amp;Term (months)</source>
        <translation>&amp;Durée (mois)</translation>
    </message>
    <message>
        <source>&amp;Keep the loan (years)</source>
        <translation>&amp;Garder le prêt (années)</translation>
    </message>
    <message>
        <source>Offer A</source>
        <translation>Offre A</translation>
    </message>
    <message>
        <source>Offer B</source>
        <translation>Offre B</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Compare Offers.csv</source>
        <translation>Comparaison des offres.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Poi&amp;nts (%)</source>
        <translation>&amp;Points (%)</translation>
    </message>
    <message>
        <source>Other ch&amp;arges</source>
        <translation>Autres &amp;frais</translation>
    </message>
    <message>
        <source>Please enter a term from 1 to %1 months.</source>
        <translation>Veuillez saisir une durée de 1 à %1 mois.</translation>
    </message>
    <message>
        <source>Save CS&amp;V...</source>
        <translation>Enregistrer en CS&amp;V...</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Fe&amp;rmer</translation>
    </message>
    <message>
        <source>Offer A payments</source>
        <translation>Paiements de l&apos;offre A</translation>
    </message>
    <message>
        <source>Offer B payments</source>
        <translation>Paiements de l&apos;offre B</translation>
    </message>
    <message>
        <source>Offer A compounding</source>
        <translation>Capitalisation de l&apos;offre A</translation>
    </message>
    <message>
        <source>Offer B compounding</source>
        <translation>Capitalisation de l&apos;offre B</translation>
    </message>
    <message>
        <source>T&amp;erms...</source>
        <extracomment>The button that opens offer A&apos;s form of loan terms (each offer&apos;s button has its own access key).</extracomment>
        <translation>Conditions (&amp;E)...</translation>
    </message>
    <message>
        <source>Ter&amp;ms...</source>
        <extracomment>The button that opens offer B&apos;s form of loan terms (each offer&apos;s button has its own access key).</extracomment>
        <translation>Conditions (&amp;M)...</translation>
    </message>
    <message>
        <source>Payments (fre&amp;quency)</source>
        <translation>Paiements (&amp;Q)</translation>
    </message>
    <message>
        <source>Compound&amp;ing</source>
        <translation>Capitalisation (&amp;U)</translation>
    </message>
    <message>
        <source>Balloon, interest-only, rate changes</source>
        <translation>Ballon, intérêts seuls, taux</translation>
    </message>
    <message>
        <source>Offer B terms</source>
        <translation>Conditions de l&apos;offre B</translation>
    </message>
    <message>
        <source>Offer A terms</source>
        <translation>Conditions de l&apos;offre A</translation>
    </message>
    <message>
        <source>balloon with payment %1</source>
        <translation>paiement ballon au paiement %1</translation>
    </message>
    <message numerus="yes">
        <source>%n interest-only payment(s)</source>
        <translation>
            <numerusform>%n paiement d&apos;intérêts seuls</numerusform>
            <numerusform>%n paiements d&apos;intérêts seuls</numerusform>
        </translation>
    </message>
    <message>
        <source>rate changes %1</source>
        <translation>changements de taux %1</translation>
    </message>
    <message>
        <source>the payment kept</source>
        <translation>paiement gardé</translation>
    </message>
    <message>
        <source>adjustable rate %1</source>
        <translation>taux variable %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>vn::TfrmDisclaim</name>
    <message>
        <source>Disclaimer</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations,</source>
        <translation>REMARQUE&#xa0;:  Malgré le soin apporté à ces calculs,</translation>
    </message>
    <message>
        <source>there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of this information to your particular financial question.</source>
        <translation>il n&apos;existe  AUCUNE GARANTIE,  expresse ou implicite, quant à l&apos;exactitude ou à la pertinence de ces informations pour votre question financière.</translation>
    </message>
    <message>
        <source>Please consult your own financial advisor before making any financial decision.</source>
        <translation>Consultez votre conseiller financier avant toute décision financière.</translation>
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
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Valid results cannot be calculated using
<byte value="xd"/>the variables you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with reasonable values.</source>
        <translation>Les valeurs saisies ne permettent pas
<byte value="xd"/>de calculer des résultats valables.
<byte value="xd"/>
<byte value="xd"/>Veuillez réessayer avec des valeurs raisonnables.</translation>
    </message>
    <message>
        <source>An unidentified error has occurred.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please enter a term from %1 to %2 months.</source>
        <translation>Veuillez saisir une durée de %1 à %2 mois.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Prin&amp;t Setup...</source>
        <translation>&amp;Configuration de l&apos;impression...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Check for &amp;Update ...</source>
        <translation>Rechercher une &amp;mise à jour ...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>A&amp;vertissement</translation>
    </message>
    <message>
        <source>&amp;Schedule...</source>
        <translation>&amp;Tableau d&apos;amortissement...</translation>
    </message>
    <message>
        <source>Schedule for this cell...</source>
        <translation>Tableau d&apos;amortissement de cette cellule...</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>&amp;Copier le tableau</translation>
    </message>
    <message>
        <source>E&amp;xport Table...</source>
        <translation>E&amp;xporter le tableau...</translation>
    </message>
    <message>
        <source> Print ...</source>
        <translation> Imprimer ...</translation>
    </message>
    <message>
        <source> Printer Setup ...</source>
        <translation> Configuration de l&apos;impression ...</translation>
    </message>
    <message>
        <source> Disclaimer ...</source>
        <translation> Avertissement ...</translation>
    </message>
    <message>
        <source> Check for Updates ...</source>
        <translation> Rechercher des mises à jour ...</translation>
    </message>
    <message>
        <source> Help ...</source>
        <translation> Aide ...</translation>
    </message>
    <message>
        <source> Exit</source>
        <translation> Quitter</translation>
    </message>
    <message>
        <source>Loan Variables:</source>
        <translation>Données du prêt&#xa0;:</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <translation>Calculer&#xa0;:</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By:</source>
        <translation>Incrément des prêts&#xa0;:</translation>
    </message>
    <message>
        <source>Increment Interest Rates By:</source>
        <translation>Incrément des taux&#xa0;:</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source> Enter the amount of the loan</source>
        <translation> Saisissez le montant du prêt</translation>
    </message>
    <message>
        <source>Enter the term of the loan in months</source>
        <translation>Saisissez la durée du prêt en mois</translation>
    </message>
    <message>
        <source> Enter the interest rate</source>
        <translation> Saisissez le taux d&apos;intérêt</translation>
    </message>
    <message>
        <source> Enter the monthly payment amount</source>
        <translation> Saisissez la mensualité</translation>
    </message>
    <message>
        <source>PMT (P &amp;&amp; I)</source>
        <translation>Mens. (C &amp;&amp; I)</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Prêts</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Term (months)</source>
        <translation>Durée (mois)</translation>
    </message>
    <message>
        <source> Click the radio button of the variable to be calculated and displayed in the grid.</source>
        <translation> Choisissez la valeur à calculer et à afficher dans le tableau.</translation>
    </message>
    <message>
        <source> Click the radio button of the loan amount increment to use for calculations</source>
        <translation> Choisissez le pas des montants de prêt pour les calculs</translation>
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
        <translation> Choisissez le pas des taux d&apos;intérêt pour les calculs</translation>
    </message>
    <message>
        <source> Click the radio button of the payment increment to use for calculations</source>
        <translation> Choisissez le pas des mensualités pour les calculs</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Loan</source>
        <translation>&amp;Prêt</translation>
    </message>
    <message>
        <source>Compare &amp;Offers...</source>
        <translation>Comparer des &amp;offres...</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Tarrowby on the Web</source>
        <translation>&amp;Tarrowby sur le Web</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>Page d&apos;&amp;accueil</translation>
    </message>
    <message>
        <source>&amp;Varnello Page</source>
        <translation>Page de &amp;Varnello</translation>
    </message>
    <message>
        <source>Tarrowby&apos; Freeware Page</source>
        <translation>Page des logiciels gratuits de Tarrowby</translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation>Boîte à &amp;idées</translation>
    </message>
    <message>
        <source>Contact Tarrowby by &amp;Email</source>
        <translation>Contacter Tarrowby par &amp;e-mail</translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation>&amp;Envoyer des suggestions</translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation>Contacter le support &amp;technique</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Rechercher dans l&apos;aide...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>Contact Tech Support by &amp;Email</source>
        <translation>Contacter le support technique par &amp;e-mail</translation>
    </message>
    <message>
        <source> Click for About ...</source>
        <translation> Cliquez pour À propos ...</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source> Welcome to Tarrowby Software&apos;s Varnello!</source>
        <translation> Bienvenue dans Varnello de Tarrowby Software&#xa0;!</translation>
    </message>
    <message>
        <source>Check an &amp;APR...</source>
        <translation>Vérifier un T&amp;AEG...</translation>
    </message>
</context>
<context>
    <name>vn::TfrmPreview</name>
    <message>
        <source>Print Preview - %1</source>
        <translation>Aperçu avant impression - %1</translation>
    </message>
    <message>
        <source>Page 1 of 1</source>
        <translation>Page 1 sur 1</translation>
    </message>
    <message>
        <source>Display previous page</source>
        <translation>Afficher la page précédente</translation>
    </message>
    <message>
        <source>Display next page</source>
        <translation>Afficher la page suivante</translation>
    </message>
    <message>
        <source> Zoom &amp;Out</source>
        <translation> Zoom &amp;arrière</translation>
    </message>
    <message>
        <source>Displays full page in window</source>
        <translation>Affiche la page entière dans la fenêtre</translation>
    </message>
    <message>
        <source>Displays page at actual size</source>
        <translation>Affiche la page en taille réelle</translation>
    </message>
    <message>
        <source> Zoom &amp;In</source>
        <translation> Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Fits width of page into window</source>
        <translation>Ajuste la largeur de la page à la fenêtre</translation>
    </message>
    <message>
        <source> &amp;Print</source>
        <translation> &amp;Imprimer</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>Imprimer le document</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Fermer</translation>
    </message>
    <message>
        <source>Close Print Preview</source>
        <translation>Fermer l&apos;aperçu avant impression</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Payment Chart.pdf</source>
        <translation>Tableau des mensualités.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>vn::TfrmSchedule</name>
    <message>
        <source>United States APR</source>
        <translation>TAEG des États-Unis</translation>
    </message>
    <message>
        <source>European APRC</source>
        <translation>TAEG européen</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Annual Percentage Rate of Charge (APRC)</source>
        <translation>Taux annuel effectif global (TAEG)</translation>
    </message>
    <message>
        <source>The APRC assumes the rates shown.</source>
        <translation>Le TAEG suppose les taux indiqués.</translation>
    </message>
    <message>
        <source>The APR assumes the rates shown.</source>
        <translation>Le TAEG suppose les taux indiqués.</translation>
    </message>
    <message>
        <source>These figures assume the first payment one month after the loan is made and are an estimate for comparing offers, not a lender&apos;s disclosure; the regulation accepts an APR within 1/8 of a point.</source>
        <translation>Ces chiffres supposent la première échéance un mois après le versement du prêt ; ils servent à comparer des offres et ne remplacent pas les informations du prêteur ; la réglementation admet un écart de 1/8 de point sur le TAEG.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cellule</translation>
    </message>
    <message>
        <source>Extra payments and dates</source>
        <translation>Remboursements anticipés et dates</translation>
    </message>
    <message>
        <source>&amp;First payment</source>
        <translation>&amp;Première échéance</translation>
    </message>
    <message>
        <source>First payment date</source>
        <translation>Date de la première échéance</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>Annuel (&amp;Y)</translation>
    </message>
    <message>
        <source>to the nearest cent</source>
        <translation>au centime le plus proche</translation>
    </message>
    <message>
        <source>up to the next cent</source>
        <translation>arrondi au centime supérieur</translation>
    </message>
    <message>
        <source>Extra &amp;each month</source>
        <translation>Anticipé chaque &amp;mois</translation>
    </message>
    <message>
        <source>startin&amp;g with payment</source>
        <translation>à partir de l&apos;éc&amp;héance</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Synthèse</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tableau</translation>
    </message>
    <message>
        <source>Co&amp;sts</source>
        <translation>&amp;Coûts</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Coûts</translation>
    </message>
    <message>
        <source>Poi&amp;nts</source>
        <translation>Poi&amp;nts</translation>
    </message>
    <message>
        <source>Other ch&amp;arges</source>
        <translation>Autres &amp;frais</translation>
    </message>
    <message>
        <source>Annual Percentage Rate</source>
        <translation>Taux annuel effectif global</translation>
    </message>
    <message>
        <source>Finance Charge</source>
        <translation>Coût du crédit</translation>
    </message>
    <message>
        <source>Amount Financed</source>
        <translation>Montant financé</translation>
    </message>
    <message>
        <source>Total of Payments</source>
        <translation>Total des paiements</translation>
    </message>
    <message>
        <source>Note rate</source>
        <translation>Taux nominal</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>Save CS&amp;V...</source>
        <translation>Enregistrer en CS&amp;V...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation>Enregistrer en P&amp;DF...</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>schedule.csv</source>
        <translation>amortissement.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>schedule.pdf</source>
        <translation>amortissement.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The schedule could not be printed.</source>
        <translation>Le tableau d&apos;amortissement n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>One-time e&amp;xtra</source>
        <translation>Anticipé &amp;unique</translation>
    </message>
    <message>
        <source>with pay&amp;ment</source>
        <translation>avec l&apos;&amp;échéance</translation>
    </message>
    <message>
        <source>Payment ro&amp;unded</source>
        <translation>Mensualité arrondi&amp;e</translation>
    </message>
    <message>
        <source>Cha&amp;rt</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <source></source>
        <translation></translation>
    </message>
    <message>
        <source>Loan terms</source>
        <translation>Conditions du prêt</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Semi-monthly</source>
        <translation>Bimensuel</translation>
    </message>
    <message>
        <source>Bi-weekly</source>
        <translation>Toutes les deux semaines</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Every four weeks</source>
        <translation>Toutes les quatre semaines</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestriel</translation>
    </message>
    <message>
        <source>Accelerated bi-weekly</source>
        <translation>Accéléré toutes les deux semaines</translation>
    </message>
    <message>
        <source>Accelerated weekly</source>
        <translation>Accéléré hebdomadaire</translation>
    </message>
    <message>
        <source>As often as the payments</source>
        <translation>Aussi souvent que les paiements</translation>
    </message>
    <message>
        <source>Semi-annually</source>
        <translation>Semestriel</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <source>30/360</source>
        <translation>30/360</translation>
    </message>
    <message>
        <source>Actual/365</source>
        <translation>Réel/365</translation>
    </message>
    <message>
        <source>Actual/actual</source>
        <translation>Réel/réel</translation>
    </message>
    <message>
        <source>Added to the first payment</source>
        <translation>Ajoutés au premier paiement</translation>
    </message>
    <message>
        <source>Paid at closing</source>
        <translation>Payés à la signature</translation>
    </message>
    <message>
        <source>Shorten the term</source>
        <translation>Raccourcir la durée</translation>
    </message>
    <message>
        <source>Lower the payment</source>
        <translation>Baisser le paiement</translation>
    </message>
    <message>
        <source>Loan date (&amp;1)</source>
        <translation>Date du prêt (&amp;1)</translation>
    </message>
    <message>
        <source>Loan date</source>
        <translation>Date du prêt</translation>
    </message>
    <message>
        <source>&amp;Balloon</source>
        <translation>Paiement final (&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Keep the payment</source>
        <translation>Garder le paiement (&amp;K)</translation>
    </message>
    <message>
        <source>From payment</source>
        <translation>À partir du paiement</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Taux (%)</translation>
    </message>
    <message>
        <source>Add a rate change (&amp;8)</source>
        <translation>Ajouter un changement de taux (&amp;8)</translation>
    </message>
    <message>
        <source>Remove it (&amp;9)</source>
        <translation>Supprimer (&amp;9)</translation>
    </message>
    <message>
        <source>Adjustable rate (&amp;0)...</source>
        <translation>Taux variable (&amp;0)...</translation>
    </message>
    <message>
        <source>Payments (fre&amp;quency)</source>
        <translation>Paiements (&amp;Q)</translation>
    </message>
    <message>
        <source>Compound&amp;ing</source>
        <translation>Capitalisation (&amp;Z)</translation>
    </message>
    <message>
        <source>Day count (&amp;2)</source>
        <translation>Décompte des jours (&amp;2)</translation>
    </message>
    <message>
        <source>Odd days&apos; interest (&amp;3)</source>
        <translation>Intérêts des jours rompus (&amp;3)</translation>
    </message>
    <message>
        <source>An extra payment (&amp;6)</source>
        <translation>Un paiement supplémentaire (&amp;6)</translation>
    </message>
    <message>
        <source>with payment (&amp;4)</source>
        <translation>avec le paiement (&amp;4)</translation>
    </message>
    <message>
        <source>Interest-only payments (&amp;5)</source>
        <translation>Paiements d’intérêts seuls (&amp;5)</translation>
    </message>
    <message>
        <source>Rate changes (&amp;7)</source>
        <translation>Changements de taux (&amp;7)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Fe&amp;rmer</translation>
    </message>
    <message>
        <source>nothing is financed</source>
        <translation>rien n’est financé</translation>
    </message>
</context>
<context>
    <name>vn::TfrmUpdate</name>
    <message>
        <source>Tarrowby Software Update Center</source>
        <translation>Centre de mise à jour de Tarrowby Software</translation>
    </message>
    <message>
        <source>Update picture</source>
        <translation>Image de mise à jour</translation>
    </message>
    <message>
        <source>Current Application</source>
        <translation>Application actuelle</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Application&#xa0;:</translation>
    </message>
    <message>
        <source>Developer:</source>
        <translation>Éditeur&#xa0;:</translation>
    </message>
    <message>
        <source>Your Current Version:</source>
        <translation>Votre version&#xa0;:</translation>
    </message>
    <message>
        <source> Current Version</source>
        <translation> Version actuelle</translation>
    </message>
    <message>
        <source>Current Compile Date:</source>
        <translation>Date de compilation&#xa0;:</translation>
    </message>
    <message>
        <source> Current Compile Date</source>
        <translation> Date de compilation</translation>
    </message>
    <message>
        <source>Online Information:</source>
        <translation>Info en ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation>État inconnu</translation>
    </message>
    <message>
        <source>Download URL:</source>
        <translation>URL&#xa0;:</translation>
    </message>
    <message>
        <source>Update Status:  Unknown</source>
        <translation>État de la mise à jour&#xa0;:  inconnu</translation>
    </message>
    <message>
        <source>Compile Date:</source>
        <translation>Compilation&#xa0;:</translation>
    </message>
    <message>
        <source>Newest Version on Server:</source>
        <translation>Version en ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source> Check for Update ...</source>
        <translation> Rechercher une mise à jour ...</translation>
    </message>
    <message>
        <source> &amp;Retrieve Update</source>
        <translation> &amp;Obtenir la mise à jour</translation>
    </message>
    <message>
        <source> Retrieve Update ...</source>
        <translation> Obtenir la mise à jour ...</translation>
    </message>
    <message>
        <source> &amp;Close Update Center</source>
        <translation> &amp;Fermer le centre</translation>
    </message>
    <message>
        <source>Get Info failed due to:<byte value="xd"/>
</source>
        <translation>Échec de l&apos;obtention des informations&#xa0;:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation>Informations de mise à jour</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Aucune mise à jour disponible</translation>
    </message>
</context>
</TS>
