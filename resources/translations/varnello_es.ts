<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>vn::ArmTermsDialog</name>
    <message>
        <source>Adjustable rate</source>
        <translation>Tipo variable</translation>
    </message>
    <message>
        <source>&amp;Worst case (the highest rates the caps allow)</source>
        <translation>&amp;Peor caso (los tipos más altos que permiten los límites)</translation>
    </message>
    <message>
        <source>&amp;Fixed for (payments)</source>
        <translation>&amp;Fijo durante (pagos)</translation>
    </message>
    <message>
        <source>Then &amp;every (payments)</source>
        <translation>Luego &amp;cada (pagos)</translation>
    </message>
    <message>
        <source>&amp;Index (%)</source>
        <translation>Í&amp;ndice (%)</translation>
    </message>
    <message>
        <source>&amp;Margin (%)</source>
        <translation>&amp;Margen (%)</translation>
    </message>
    <message>
        <source>Fi&amp;rst cap (%)</source>
        <translation>P&amp;rimer límite (%)</translation>
    </message>
    <message>
        <source>&amp;Cap at each later change (%)</source>
        <translation>&amp;Límite en cada cambio posterior (%)</translation>
    </message>
    <message>
        <source>&amp;Lifetime cap above the start (%)</source>
        <translation>Límite &amp;total sobre el inicial (%)</translation>
    </message>
    <message>
        <source>Fl&amp;oor (%, may be empty)</source>
        <translation>Su&amp;elo (%, puede quedar vacío)</translation>
    </message>
</context>
<context>
    <name>vn::Batch</name>
    <message>
        <source>%1 lines, %2 lines a second, about %3 s left</source>
        <extracomment>Progress on a terminal: %1 lines done, %2 lines a second, %3 seconds left.</extracomment>
        <translation>%1 líneas, %2 líneas por segundo, quedan unos %3 s</translation>
    </message>
    <message>
        <source>%1 lines, %2 lines a second</source>
        <extracomment>Progress on a terminal: %1 lines done, %2 lines a second.</extracomment>
        <translation>%1 líneas, %2 líneas por segundo</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: the input line&apos;s number; %2: its reason, as the output&apos;s error field gives it.</extracomment>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>no se pudo escribir la salida</translation>
    </message>
    <message>
        <source>%1 of %2 lines failed</source>
        <extracomment>%1 of the %2 input lines have a reason in the output&apos;s error field.</extracomment>
        <translation>fallaron %1 de %2 líneas</translation>
    </message>
</context>
<context>
    <name>vn::Chart</name>
    <message>
        <source>Valid results cannot be calculated using
the variables you have entered.

Please try again with reasonable values.</source>
        <translation>Con los valores introducidos no se pueden
calcular resultados válidos.

Vuelva a intentarlo con valores razonables.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>no se puede escribir en la salida estándar</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1: the file; %2: the system&apos;s reason.</extracomment>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>option --%1: the amount is beyond what a schedule holds</source>
        <extracomment>%1: the option&apos;s name (not translated).</extracomment>
        <translation>opción --%1: el importe supera lo que admite un cuadro de amortización</translation>
    </message>
    <message>
        <source>there is no such cell in this table</source>
        <translation>esta tabla no tiene esa celda</translation>
    </message>
    <message>
        <source>Offer %1: %2</source>
        <extracomment>%1: the offer, A or B (not translated); %2: why its schedule is refused.</extracomment>
        <translation>Oferta %1: %2</translation>
    </message>
    <message>
        <source>not set</source>
        <extracomment>An increment the chart could not set (a step of 0, or a failure before the steps).</extracomment>
        <translation>sin definir</translation>
    </message>
    <message>
        <source>Loan increment %1</source>
        <extracomment>%1: the increment between the chart&apos;s loan amounts (&quot;$1000&quot;).</extracomment>
        <translation>Incremento del importe %1</translation>
    </message>
    <message>
        <source>Rate increment %1</source>
        <extracomment>%1: the increment between the chart&apos;s interest rates (&quot;1/4%&quot;).</extracomment>
        <translation>Incremento del tipo %1</translation>
    </message>
    <message>
        <source>Payment increment %1</source>
        <extracomment>%1: the increment between the chart&apos;s payments (&quot;$75&quot;).</extracomment>
        <translation>Incremento de la cuota %1</translation>
    </message>
    <message>
        <source>Stopped by a calculation error: the cells from the failing one on are empty.</source>
        <translation>Detenido por un error de cálculo: las celdas a partir de la que falla están vacías.</translation>
    </message>
    <message>
        <source>Not calculated (conversion error): the grid shows only the sample headers.</source>
        <translation>Sin calcular (error de conversión): la tabla solo muestra los encabezados de ejemplo.</translation>
    </message>
    <message>
        <source>option --%1</source>
        <extracomment>%1: the option&apos;s name (not translated) with why its value is refused.</extracomment>
        <translation>opción --%1</translation>
    </message>
    <message>
        <source>Annual Percentage Rate of Charge: %1</source>
        <extracomment>%1: the rate (&quot;8.917%&quot;) or &quot;none&quot;.</extracomment>
        <translation>Tasa anual equivalente: %1</translation>
    </message>
    <message>
        <source>Annual Percentage Rate: %1</source>
        <translation>Tasa anual (APR): %1</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <extracomment>%1: the file&apos;s name, or &quot;standard input&quot;.</extracomment>
        <translation>no se puede leer %1</translation>
    </message>
    <message>
        <source>no rate: the payments do not exceed the advances</source>
        <translation>sin tipo: los pagos no superan los importes entregados</translation>
    </message>
    <message>
        <source>no rate: the rate would be 10^12 % or more</source>
        <translation>sin tipo: el tipo sería del 10^12 % o más</translation>
    </message>
    <message>
        <source>no rate: no positive rate balances the payments with the advances</source>
        <translation>sin tipo: ningún tipo positivo equilibra los pagos con los importes entregados</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <extracomment>%1: the file&apos;s name.</extracomment>
        <translation>no se puede escribir %1</translation>
    </message>
</context>
<context>
    <name>vn::ChartHelp</name>
    <message>
        <source>Usage: varnello-chart [OPTION]...</source>
        <extracomment>The first line of --help; the program&apos;s name and [OPTION] stay as they are.</extracomment>
        <translation>Uso: varnello-chart [OPTION]...</translation>
    </message>
    <message>
        <source>Print one of the four loan tables: 7 columns by 11 rows of values around the
entered inputs, stepped by the chosen increments.</source>
        <translation>Muestra una de las cuatro tablas de préstamo: 7 columnas por 11 filas de valores alrededor de los datos introducidos, con los incrementos elegidos.</translation>
    </message>
    <message>
        <source>payment (0, default): monthly payments by loan and rate
loan (1): loan amounts by payment and rate
rate (2): interest rates by loan and payment
term (3): terms in months by loan and payment</source>
        <translation>payment (0, predeterminado): cuotas mensuales por préstamo y tipo
loan (1): importes del préstamo por cuota y tipo
rate (2): tipos de interés por préstamo y cuota
term (3): plazos en meses por préstamo y cuota</translation>
    </message>
    <message>
        <source>loan amount (default 100000)</source>
        <translation>importe del préstamo (predeterminado 100000)</translation>
    </message>
    <message>
        <source>term in whole months (default 360; 360.5 is refused)</source>
        <translation>plazo en meses enteros (predeterminado 360; 360.5 se rechaza)</translation>
    </message>
    <message>
        <source>annual interest rate in percent (default 8.75)</source>
        <translation>tipo de interés anual en porcentaje (predeterminado 8.75)</translation>
    </message>
    <message>
        <source>monthly payment (default 786.7)</source>
        <translation>cuota mensual (predeterminado 786.7)</translation>
    </message>
    <message>
        <source>loan increment: 0 $100, 1 $250, 2 $500, 3 $1000
(default), 4 $2000, 5 $2500, 6 $3000, 7 $4000, 8 $5000</source>
        <translation>incremento del importe: 0 $100, 1 $250, 2 $500, 3 $1000
(predeterminado), 4 $2000, 5 $2500, 6 $3000, 7 $4000, 8 $5000</translation>
    </message>
    <message>
        <source>rate increment: 0 1/8%, 1 1/4%, 2 3/8%, 3 1/2%
(default), 4 5/8%, 5 3/4%, 6 7/8%, 7 1%</source>
        <translation>incremento del tipo: 0 1/8%, 1 1/4%, 2 3/8%, 3 1/2%
(predeterminado), 4 5/8%, 5 3/4%, 6 7/8%, 7 1%</translation>
    </message>
    <message>
        <source>payment increment: 0 $10, 1 $25, 2 $50, 3 $75 (default),
4 $100, 5 $125, 6 $150, 7 $175, 8 $200
Any other index is a step of 0: the axis repeats its
centre value.</source>
        <translation>incremento de la cuota: 0 $10, 1 $25, 2 $50, 3 $75
(predeterminado), 4 $100, 5 $125, 6 $150, 7 $175, 8 $200
Cualquier otro índice es un incremento de 0: el eje repite su valor central.</translation>
    </message>
    <message>
        <source>number and currency texts: United States settings, or
the system locale (default; United States where the
locale names no currency, as C and POSIX)</source>
        <translation>números e importes: configuración de Estados Unidos, o la configuración regional del sistema (predeterminado; la de Estados Unidos donde no indica moneda, como C y POSIX)</translation>
    </message>
    <message>
        <source>text (default): an aligned chart with its title
csv: the 12 x 8 grid cells, RFC 4180 quoting
json: {&quot;mode&quot;, &quot;cells&quot;, &quot;loanStepText&quot;, &quot;rateStepText&quot;,
&quot;paymentStepText&quot;} and &quot;error&quot; (&quot;math&quot; or &quot;conversion&quot;)
pdf: the one-page payment chart (needs --output),
drawn by varnello-chart-pdf from the install; with
--schedule the schedule&apos;s pages and its chart</source>
        <translation>text (predeterminado): una tabla alineada con su título
csv: las 12 x 8 celdas de la tabla, comillas según RFC 4180
json: {&quot;mode&quot;, &quot;cells&quot;, &quot;loanStepText&quot;, &quot;rateStepText&quot;, &quot;paymentStepText&quot;} y &quot;error&quot; (&quot;math&quot; o &quot;conversion&quot;)
pdf: la tabla de cuotas en una página (necesita --output), dibujada por varnello-chart-pdf de la instalación; con --schedule las páginas del cuadro de amortización y su gráfico</translation>
    </message>
    <message>
        <source>write to FILE instead of standard output</source>
        <translation>escribir en FILE en lugar de la salida estándar</translation>
    </message>
    <message>
        <source>take a scenario file saved by the program (*.varnello)
as options: each key as the option of its name, at
this place (options after it win); its offer B gives
way to a typed --schedule</source>
        <translation>tomar un archivo de escenario guardado por el programa (*.varnello) como opciones: cada clave como la opción de su nombre, en ese lugar (las opciones posteriores prevalecen); su oferta B cede ante un --schedule escrito</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>mostrar esta ayuda</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostrar la versión y salir</translation>
    </message>
    <message>
        <source>Repayment schedule of one grid cell, exact to the cent (text, csv, json or pdf):</source>
        <translation>Cuadro de amortización de una celda de la tabla, exacto al céntimo (text, csv, json o pdf):</translation>
    </message>
    <message>
        <source>the schedule of the loan that a cell of the chosen
mode fixes, instead of the chart</source>
        <translation>el cuadro de amortización del préstamo que fija una celda del modo elegido, en lugar de la tabla</translation>
    </message>
    <message>
        <source>the cell: column 1 to 7, row 1 to 11 (default 4,6, the
centre); in term mode the loan has no fixed term</source>
        <translation>la celda: columna 1 a 7, fila 1 a 11 (predeterminado 4,6, el centro); en el modo term el préstamo no tiene plazo fijo</translation>
    </message>
    <message>
        <source>one row per loan year, or per calendar year with
--first-payment</source>
        <translation>una fila por año del préstamo, o por año natural con --first-payment</translation>
    </message>
    <message>
        <source>date the payments, the first on that day (YYYY-MM: the
1st of that month)</source>
        <translation>fechar los pagos, el primero ese día (YYYY-MM: el día 1 de ese mes)</translation>
    </message>
    <message>
        <source>round the cell&apos;s payment to the cent (default nearest)</source>
        <translation>redondear la cuota de la celda al céntimo (predeterminado nearest)</translation>
    </message>
    <message>
        <source>add AMOUNT to every payment from payment N (default 1)</source>
        <translation>sumar AMOUNT a cada cuota desde la cuota N (predeterminado 1)</translation>
    </message>
    <message>
        <source>add AMOUNT once, to payment N</source>
        <translation>sumar AMOUNT una vez, a la cuota N</translation>
    </message>
    <message>
        <source>points paid up front, percent of the loan; with
--fees AMOUNT (other prepaid charges) the summary adds
the Annual Percentage Rate, Finance Charge, Amount
Financed and Total of Payments (of the schedule
without extras)</source>
        <translation>comisión pagada por adelantado, en porcentaje del préstamo; con --fees AMOUNT (otros gastos iniciales) el resumen añade la tasa anual equivalente, el coste financiero, el importe financiado y el total de pagos (del cuadro sin pagos extra)</translation>
    </message>
    <message>
        <source>the cost of credit as the United States APR (default)
or the European APRC, of the schedule&apos;s dated
payments (with --schedule or --compare); json gives
&quot;aprc&quot; in place of &quot;apr&quot;, text says APRC</source>
        <translation>el coste del crédito como APR de Estados Unidos (predeterminado) o como TAE europea, de los pagos fechados del cuadro (con --schedule o --compare); json da &quot;aprc&quot; en lugar de &quot;apr&quot;, text indica la TAE</translation>
    </message>
    <message>
        <source>Loan terms (with --schedule or --compare; the term stays in months):</source>
        <translation>Condiciones del préstamo (con --schedule o --compare; el plazo sigue en meses):</translation>
    </message>
    <message>
        <source>monthly (default), semi-monthly, biweekly, weekly,
four-weekly, quarterly, accelerated-biweekly,
accelerated-weekly</source>
        <translation>monthly (predeterminado), semi-monthly, biweekly, weekly,
four-weekly, quarterly, accelerated-biweekly,
accelerated-weekly</translation>
    </message>
    <message>
        <source>payment (default: as often as the payments), monthly,
semi-annual, annual</source>
        <translation>payment (predeterminado: con la frecuencia de los pagos), monthly, semi-annual, annual</translation>
    </message>
    <message>
        <source>when the money is advanced; with --first-payment the
days before the first regular period are odd days</source>
        <translation>cuándo se entrega el dinero; con --first-payment los días antes del primer periodo regular son días sueltos</translation>
    </message>
    <message>
        <source>30/360 (default), actual/365, actual/actual</source>
        <translation>30/360 (predeterminado), actual/365, actual/actual</translation>
    </message>
    <message>
        <source>the odd days&apos; interest in the first payment (default)
or paid at closing</source>
        <translation>los intereses de los días sueltos en el primer pago (predeterminado) o pagados al firmar</translation>
    </message>
    <message>
        <source>the loan falls due with payment N</source>
        <translation>el préstamo vence con la cuota N</translation>
    </message>
    <message>
        <source>the first K payments pay only the interest</source>
        <translation>las primeras K cuotas pagan solo los intereses</translation>
    </message>
    <message>
        <source>the annual rate from payment N (repeatable); the
payment is recomputed over the payments left</source>
        <translation>el tipo anual desde la cuota N (repetible); la cuota se recalcula sobre las cuotas restantes</translation>
    </message>
    <message>
        <source>at a rate change the payment stays and the term moves</source>
        <translation>en un cambio de tipo la cuota se mantiene y el plazo cambia</translation>
    </message>
    <message>
        <source>an extra payment shortens the term (default) or
lowers the payment</source>
        <translation>un pago extra acorta el plazo (predeterminado) o baja la cuota</translation>
    </message>
    <message>
        <source>With any of them json adds the terms, &quot;paymentsPerYear&quot;, &quot;rate&quot; on rows
where it changes and &quot;highestPayment&quot;; terms that do not fit the loan (a
rate change after the last payment, a balloon past the term) exit 2.</source>
        <translation>Con cualquiera de ellas json añade las condiciones, &quot;paymentsPerYear&quot;, &quot;rate&quot; en las filas donde cambia y &quot;highestPayment&quot;; unas condiciones que no encajan con el préstamo (un cambio de tipo tras la última cuota, un pago final más allá del plazo) terminan con el estado 2.</translation>
    </message>
    <message>
        <source>csv: n,date,payment,interest,principal,extra,paid,balance and a total row;
json:
{&quot;inputs&quot;, &quot;payment&quot;, &quot;rows&quot;, &quot;totals&quot;} and &quot;saved&quot; with extras, &quot;apr&quot;,
&quot;financeCharge&quot;, &quot;amountFinanced&quot;, &quot;totalOfPayments&quot; with points or fees.
Amounts in csv and json are plain decimals with a point, whatever the locale.
pdf: the Schedule window&apos;s document, every row with the summary (with
--yearly the yearly table), then the chart page.</source>
        <translation>csv: n,date,payment,interest,principal,extra,paid,balance y una fila de totales;
json: {&quot;inputs&quot;, &quot;payment&quot;, &quot;rows&quot;, &quot;totals&quot;} y &quot;saved&quot; con pagos extra, &quot;apr&quot;, &quot;financeCharge&quot;, &quot;amountFinanced&quot;, &quot;totalOfPayments&quot; con comisión o gastos.
Los importes en csv y json son decimales simples con punto, sea cual sea la configuración regional.
pdf: el documento de la ventana Cuadro de amortización, cada fila con el resumen (con --yearly la tabla anual), y luego la página del gráfico.</translation>
    </message>
    <message>
        <source>Comparison of two offers (text, csv or json):</source>
        <translation>Comparación de dos ofertas (text, csv o json):</translation>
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
        <translation>la oferta B frente a la oferta A: A son --loan, --rate y --term con la cuota de la fórmula en céntimos enteros (y --points, --fees y las condiciones del préstamo); B toma FIELDS, una lista separada por comas de rate=PERCENT, points=P, fees=AMOUNT, term=MONTHS y sus propias condiciones del préstamo:
frequency=F, compounding=C, balloon-at=N,
interest-only=K (0: ninguna), rate-change=PERCENT@N;...
(cambios separados por &quot;;&quot;, vacío para ninguno),
keep-payment[=yes|no], arm=fixed:F/every:E/index:I/
margin:M/first-cap:C1/cap:C/lifetime-cap:L[/floor:R]
(las condiciones de --arm con &quot;:&quot; y &quot;/&quot;; none para ningún tipo variable),
extras=shorten|lower-payment; el resto de A</translation>
    </message>
    <message>
        <source>also the cost of each offer over YEARS years (what is
paid in them and what is owed then); the comparison
runs over them (else over the longer term)</source>
        <translation>también el coste de cada oferta durante YEARS años (lo pagado en ellos y lo que se debe después); la comparación abarca esos años (si no, el plazo más largo)</translation>
    </message>
    <message>
        <source>The costs are compared at every moment either offer pays, counted from the
loan. Break-even is the first moment from which B costs no more than A at
every moment to the comparison&apos;s end: a payment number when both offers pay
at one frequency, else a month from the loan with the payment made then; an
earlier stretch where B cost no more is told as a crossing, and the offer
that is cheaper at the end is named. Simple payback counts payments, or
months when the frequencies differ.</source>
        <translation>Los costes se comparan en cada momento en que paga alguna de las ofertas, contados desde el préstamo. El punto de equilibrio es el primer momento a partir del cual B no cuesta más que A en ningún momento hasta el final de la comparación: un número de cuota cuando ambas ofertas pagan con la misma frecuencia, si no un mes desde el préstamo con la cuota pagada entonces; un tramo anterior en que B no costaba más se indica como un cruce, y se nombra la oferta más barata al final. La recuperación simple cuenta cuotas, o meses cuando las frecuencias difieren.</translation>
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
&quot;b&quot;:{...}, &quot;breakEven&quot;, &quot;simplePayback&quot;, &quot;cheaper&quot; (&quot;a&quot;, &quot;b&quot; o &quot;same&quot;),
&quot;crossing&quot; ({&quot;noDearerFrom&quot;, &quot;dearerAgainAt&quot;})} (null donde no lo hay) y &quot;keep&quot; con --keep. Con una frecuencia distinta de monthly, un pago final, cuotas solo de intereses o cambios de tipo, cada oferta añade &quot;frequency&quot;, &quot;paymentsPerYear&quot;, &quot;highestPayment&quot; y &quot;highestPaymentAt&quot; (csv: las filas de las condiciones y highestPayment, highestPaymentAt). Con frecuencias distintas &quot;breakEven&quot; y &quot;crossing&quot; son null y &quot;breakEvenAt&quot; y &quot;crossingAt&quot; ({&quot;noDearerFrom&quot;, &quot;dearerAgainAt&quot;}) dan los momentos como {&quot;months&quot;, &quot;offer&quot;, &quot;payment&quot;[, &quot;date&quot;]} (csv: breakEvenMonths).</translation>
    </message>
    <message>
        <source>Batch runs, one loan a line (csv or json):</source>
        <translation>Procesos por lotes, un préstamo por línea (csv o json):</translation>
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
        <translation>leer los préstamos de FILE (- para la entrada estándar): CSV con una cabecera de claves del préstamo (loan, rate, term, mode, cell, extra, extraFrom, points, fees, firstPayment, ... e id) o JSON Lines, un objeto de préstamo por línea; se toma cada clave del préstamo, también sus condiciones (frequency, loanDate, balloonAt, rateChanges, arm, costRule, ...), con las cifras de --schedule; escribir una línea por préstamo en el orden de la entrada: id, payment, payments, finalPayment, interest, paid, payoff, apr (la TAE con costRule eu), financeCharge, amountFinanced, error</translation>
    </message>
    <message>
        <source>the input&apos;s form (default: told by its first byte)</source>
        <translation>la forma de la entrada (predeterminado: según su primer byte)</translation>
    </message>
    <message>
        <source>every row of each schedule, or its yearly rows, with
the loan&apos;s id (instead of one summary a line)</source>
        <translation>cada fila de cada cuadro de amortización, o sus filas anuales, con el id del préstamo (en lugar de un resumen por línea)</translation>
    </message>
    <message>
        <source>compute on N threads (default: one per processor)</source>
        <translation>calcular en N hilos (predeterminado: uno por procesador)</translation>
    </message>
    <message>
        <source>A line that fails carries its reason in error and the run goes on; the
first ten failures are also named on standard error with their line
numbers. On a terminal, standard error shows the progress.</source>
        <translation>Una línea que falla lleva su motivo en error y el proceso sigue; los diez primeros fallos también se indican en la salida de error con sus números de línea. En un terminal, la salida de error muestra el progreso.</translation>
    </message>
    <message>
        <source>APR of a payment stream, as a lender discloses it (text or json):</source>
        <translation>Tasa anual de una serie de pagos, tal como la declara un prestamista (text o json):</translation>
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
        <translation>los importes entregados y los pagos de FILE (- para la entrada estándar):
{&quot;method&quot;:&quot;us&quot; o &quot;eu&quot;, &quot;advances&quot;:[{&quot;amount&quot;:
&quot;5000.00&quot;,&quot;date&quot;:&quot;1978-01-10&quot;}], &quot;payments&quot;:[{&quot;amount&quot;:
&quot;230.00&quot;,&quot;count&quot;:24,&quot;first&quot;:&quot;1978-02-10&quot;,&quot;every&quot;:
&quot;month&quot;}]}; every es month, half-month, week, 2 weeks,
4 weeks, quarter, 2 months o year. json: {&quot;apr&quot;: &quot;9.686&quot;} ({&quot;aprc&quot;:...} con eu, null sin tipo); text: el tipo en porcentaje. Un archivo que no se puede leer termina con el estado 2, una serie sin tipo con 3.</translation>
    </message>
    <message>
        <source>Each mode uses three of the values and two of the increments: payment uses
loan, term, rate; loan uses payment, term, rate; rate uses loan, term,
payment; term uses loan, rate, payment. Options take &quot;--name value&quot; or
&quot;--name=value&quot;; numbers are written with a point (8.75), whatever the locale.</source>
        <translation>Cada modo usa tres de los valores y dos de los incrementos: payment usa loan, term, rate; loan usa payment, term, rate; rate usa loan, term, payment; term usa loan, rate, payment. Las opciones se escriben &quot;--name value&quot; o &quot;--name=value&quot;; los números se escriben con punto (8.75), sea cual sea la configuración regional.</translation>
    </message>
    <message>
        <source>After a calculation or conversion error the text, CSV and JSON forms still
show the grid as far as the table was built (nothing for pdf).</source>
        <translation>Tras un error de cálculo o de conversión, las formas text, CSV y JSON siguen mostrando la tabla hasta donde se construyó (nada para pdf).</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 1 the output could not be written; 2 usage error
(also a bad --cell, month or amount, and pdf with --compare; with --batch an
input that cannot be read or a header column that is no loan key);
3 calculation error (no valid results for these inputs) or a schedule that
cannot be built (its reason on standard error); 4 conversion error (for
example a term that is not a whole number); 5 with --batch, some lines
failed (each with its reason).</source>
        <translation>Estado de salida: 0&#xa0;éxito; 1&#xa0;no se pudo escribir la salida; 2&#xa0;error de uso (también una --cell, un mes o un importe no válidos, y pdf con --compare; con --batch una entrada que no se puede leer o una columna de cabecera que no es una clave del préstamo); 3&#xa0;error de cálculo (ningún resultado válido para estos datos) o un cuadro de amortización que no se puede construir (su motivo en la salida de error); 4&#xa0;error de conversión (por ejemplo un plazo que no es un número entero); 5&#xa0;con --batch, algunas líneas fallaron (cada una con su motivo).</translation>
    </message>
</context>
<context>
    <name>vn::ChartOptions</name>
    <message>
        <source>--apr-of takes only --format, --output and --regional, not %1</source>
        <extracomment>%1: the option&apos;s name (not translated).</extracomment>
        <translation>--apr-of solo admite --format, --output y --regional, no %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <extracomment>%1: the option&apos;s name (not translated).</extracomment>
        <translation>la opción %1 necesita un valor</translation>
    </message>
    <message>
        <source>option --apr-of needs a file name (- for standard input)</source>
        <translation>la opción --apr-of necesita un nombre de archivo (- para la entrada estándar)</translation>
    </message>
    <message>
        <source>option --format: &apos;%2&apos; is not one of text, json with --apr-of</source>
        <extracomment>%2: the value given (not translated).</extracomment>
        <translation>opción --format: &apos;%2&apos; no es ninguno de text, json con --apr-of</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not one of %3</source>
        <extracomment>%1: the option&apos;s name; %2: the value given; %3: the values it takes (none translated).</extracomment>
        <translation>opción %1: &apos;%2&apos; no es ninguno de %3</translation>
    </message>
    <message>
        <source>option --output needs a file name</source>
        <translation>la opción --output necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>--keep needs --compare</source>
        <translation>--keep necesita --compare</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a number (write it with a point, e.g. 8.75)</source>
        <extracomment>%1: the option&apos;s name; %2: the value given (neither translated).</extracomment>
        <translation>opción %1: &apos;%2&apos; no es un número (escríbalo con punto, p. ej. 8.75)</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a 32-bit whole number</source>
        <translation>opción %1: &apos;%2&apos; no es un número entero de 32 bits</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not COLUMN,ROW with a column 1 to 7 and a row 1 to 11</source>
        <translation>opción %1: &apos;%2&apos; no es COLUMN,ROW con una columna de 1 a 7 y una fila de 1 a 11</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a date written YYYY-MM-DD or a month written YYYY-MM (e.g. 2027-01)</source>
        <translation>opción %1: &apos;%2&apos; no es una fecha escrita YYYY-MM-DD ni un mes escrito YYYY-MM (p. ej. 2027-01)</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not AMOUNT or AMOUNT@PAYMENT (amount at least 0, payment from 1)</source>
        <translation>opción %1: &apos;%2&apos; no es AMOUNT ni AMOUNT@PAYMENT (importe de al menos 0, cuota desde 1)</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not AMOUNT@PAYMENT (amount at least 0, payment from 1)</source>
        <translation>opción %1: &apos;%2&apos; no es AMOUNT@PAYMENT (importe de al menos 0, cuota desde 1)</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a number of at least 0 (write it with a point)</source>
        <translation>opción %1: &apos;%2&apos; no es un número de al menos 0 (escríbalo con punto)</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a whole number of years of at least 1</source>
        <translation>opción %1: &apos;%2&apos; no es un número entero de años de al menos 1</translation>
    </message>
    <message>
        <source>option --batch needs a file name (- for standard input)</source>
        <translation>la opción --batch necesita un nombre de archivo (- para la entrada estándar)</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a whole number of at least 1</source>
        <translation>opción %1: &apos;%2&apos; no es un número entero de al menos 1</translation>
    </message>
    <message>
        <source>%1 needs --batch</source>
        <extracomment>%1: the option&apos;s name (not translated).</extracomment>
        <translation>%1 necesita --batch</translation>
    </message>
    <message>
        <source>--schedule cannot be combined with --batch</source>
        <translation>--schedule no se puede combinar con --batch</translation>
    </message>
    <message>
        <source>--compare cannot be combined with --batch</source>
        <translation>--compare no se puede combinar con --batch</translation>
    </message>
    <message>
        <source>%1 cannot be combined with --batch: give it as a column or key of the input</source>
        <extracomment>%1: the option&apos;s name (not translated); a column or key: of the batch&apos;s CSV or JSON input.</extracomment>
        <translation>%1 no se puede combinar con --batch: indíquelo como columna o clave de la entrada</translation>
    </message>
    <message>
        <source>--batch writes --format csv or json</source>
        <translation>--batch escribe --format csv o json</translation>
    </message>
    <message>
        <source>--yearly needs --schedule (with --batch, use --rows yearly)</source>
        <translation>--yearly necesita --schedule (con --batch, use --rows yearly)</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a date written YYYY-MM-DD</source>
        <translation>opción %1: &apos;%2&apos; no es una fecha escrita YYYY-MM-DD</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not a whole number of payments of at least 1</source>
        <translation>opción %1: &apos;%2&apos; no es un número entero de cuotas de al menos 1</translation>
    </message>
    <message>
        <source>option %1: &apos;%2&apos; is not PERCENT@PAYMENT (rate at least 0, payment from 1)</source>
        <translation>opción %1: &apos;%2&apos; no es PERCENT@PAYMENT (tipo de al menos 0, cuota desde 1)</translation>
    </message>
    <message>
        <source>option %1: %3</source>
        <extracomment>%1: the option&apos;s name; %3: why its terms are refused, in English.</extracomment>
        <translation>opción %1: %3</translation>
    </message>
    <message>
        <source>%1 needs --schedule or --compare</source>
        <translation>%1 necesita --schedule o --compare</translation>
    </message>
    <message>
        <source>--schedule and --compare cannot be combined</source>
        <translation>--schedule y --compare no se pueden combinar</translation>
    </message>
    <message>
        <source>%1 needs --schedule</source>
        <translation>%1 necesita --schedule</translation>
    </message>
    <message>
        <source>--format pdf is not available with --compare (use text, csv or json)</source>
        <translation>--format pdf no está disponible con --compare (use text, csv o json)</translation>
    </message>
    <message>
        <source>--format pdf needs --output FILE</source>
        <translation>--format pdf necesita --output FILE</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1: what was typed, as it is.</extracomment>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1: what was typed, as it is: a word that is no option nor an option&apos;s value.</extracomment>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option --compare: %1: &apos;%2&apos; is not one of %3</source>
        <extracomment>%1: the name of a field of --compare; %2: its value; %3: the values it takes (none translated).</extracomment>
        <translation>opción --compare: %1: &apos;%2&apos; no es ninguno de %3</translation>
    </message>
    <message>
        <source>option --compare: %1 is given twice</source>
        <extracomment>%1: the name of a field of --compare (not translated).</extracomment>
        <translation>opción --compare: %1 aparece dos veces</translation>
    </message>
    <message>
        <source>option --compare: &apos;%1&apos; is not NAME=VALUE</source>
        <extracomment>%1: the name of a field of --compare (not translated); NAME=VALUE stays as it is.</extracomment>
        <translation>opción --compare: &apos;%1&apos; no es NAME=VALUE</translation>
    </message>
    <message>
        <source>option --compare: %1: &apos;%2&apos; is not a number of at least 0 written with a point</source>
        <extracomment>%1: the name of a field of --compare; %2: its value (neither translated).</extracomment>
        <translation>opción --compare: %1: &apos;%2&apos; no es un número de al menos 0 escrito con punto</translation>
    </message>
    <message>
        <source>option --compare: %1: &apos;%2&apos; is not a whole number of months of at least 1</source>
        <translation>opción --compare: %1: &apos;%2&apos; no es un número entero de meses de al menos 1</translation>
    </message>
    <message>
        <source>option --compare: %1: &apos;%2&apos; is not a whole number of payments (0: none)</source>
        <translation>opción --compare: %1: &apos;%2&apos; no es un número entero de cuotas (0: ninguna)</translation>
    </message>
    <message>
        <source>option --compare: %1: &apos;%2&apos; is not PERCENT@PAYMENT;... (rate at least 0, payment from 1; empty for none)</source>
        <translation>opción --compare: %1: &apos;%2&apos; no es PERCENT@PAYMENT;... (tipo de al menos 0, cuota desde 1; vacío para ninguno)</translation>
    </message>
    <message>
        <source>option --compare: %1: &apos;%2&apos; is not yes or no</source>
        <extracomment>%1: the name of a field of --compare; %2: its value; yes and no stay as they are.</extracomment>
        <translation>opción --compare: %1: &apos;%2&apos; no es yes ni no</translation>
    </message>
    <message>
        <source>option --compare: %1: &apos;%2&apos; %3</source>
        <extracomment>%1: the name of a field of --compare; %2: its value; %3: why the terms are refused, in English.</extracomment>
        <translation>opción --compare: %1: &apos;%2&apos; %3</translation>
    </message>
    <message>
        <source>option --compare: unknown field &apos;%1&apos; (%3)</source>
        <extracomment>%1: the name typed; %3: the names --compare takes (neither translated).</extracomment>
        <translation>opción --compare: campo desconocido &apos;%1&apos; (%3)</translation>
    </message>
    <message>
        <source>option --compare: no fields given (for example rate=8.25,points=2)</source>
        <translation>opción --compare: no se indica ningún campo (por ejemplo rate=8.25,points=2)</translation>
    </message>
    <message>
        <source>Try &apos;varnello-chart --help&apos; for more information.</source>
        <translation>Pruebe &apos;varnello-chart --help&apos; para más información.</translation>
    </message>
    <message>
        <source>--format pdf is not available here</source>
        <translation>--format pdf no está disponible aquí</translation>
    </message>
    <message>
        <source>%1: cannot be opened</source>
        <extracomment>%1: the scenario file&apos;s name.</extracomment>
        <translation>%1: no se puede abrir</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <extracomment>%1: the scenario file&apos;s name.</extracomment>
        <translation>%1: no se puede leer</translation>
    </message>
    <message>
        <source>%1: key &quot;firstPayment&quot;: the chart tool dates payments from the 1st of a month</source>
        <extracomment>%1: the scenario file&apos;s name; &quot;firstPayment&quot; is a key of the file (not translated).</extracomment>
        <translation>%1: clave &quot;firstPayment&quot;: la herramienta de tablas fecha los pagos desde el día 1 de un mes</translation>
    </message>
</context>
<context>
    <name>vn::Compare</name>
    <message>
        <source>%1 a month</source>
        <translation>%1 al mes</translation>
    </message>
    <message>
        <source>%1 twice a month</source>
        <translation>%1 dos veces al mes</translation>
    </message>
    <message>
        <source>%1 every two weeks</source>
        <translation>%1 cada dos semanas</translation>
    </message>
    <message>
        <source>%1 a week</source>
        <translation>%1 por semana</translation>
    </message>
    <message>
        <source>%1 every four weeks</source>
        <translation>%1 cada cuatro semanas</translation>
    </message>
    <message>
        <source>%1 a quarter</source>
        <translation>%1 por trimestre</translation>
    </message>
    <message>
        <source>Up-front charges</source>
        <translation>Gastos iniciales</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Cuota mensual</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Final payment</source>
        <translation>Última cuota</translation>
    </message>
    <message>
        <source>Highest payment</source>
        <translation>Cuota más alta</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Intereses totales</translation>
    </message>
    <message>
        <source>Finance charge</source>
        <translation>Coste financiero</translation>
    </message>
    <message numerus="yes">
        <source>Cost if kept %n year(s)</source>
        <translation>
            <numerusform>Coste en %n año</numerusform>
            <numerusform>Coste en %n años</numerusform>
        </translation>
    </message>
    <message>
        <source>Cost over the whole term</source>
        <translation>Coste en todo el plazo</translation>
    </message>
    <message>
        <source>%1 (payment %2)</source>
        <translation>%1 (cuota %2)</translation>
    </message>
    <message>
        <source>%1 (payment %2, %3)</source>
        <extracomment>The highest payment, its number and its date.</extracomment>
        <translation>%1 (cuota %2, %3)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Break-even: -</source>
        <translation>Punto de equilibrio: -</translation>
    </message>
    <message>
        <source>Break-even: none</source>
        <translation>Punto de equilibrio: ninguno</translation>
    </message>
    <message>
        <source>Break-even: none within the term</source>
        <translation>Punto de equilibrio: ninguno en el plazo</translation>
    </message>
    <message numerus="yes">
        <source>Break-even: none within the %n year(s) chosen</source>
        <translation>
            <numerusform>Punto de equilibrio: ninguno en el %n año elegido</numerusform>
            <numerusform>Punto de equilibrio: ninguno en los %n años elegidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Break-even: from month %1 (offer %2&apos;s payment %3)</source>
        <extracomment>%1 months from the loan, %2 the offer (A or B), %3 its payment&apos;s number, %4 that payment&apos;s date.</extracomment>
        <translation>Punto de equilibrio: desde el mes %1 (cuota %3 de la oferta %2)</translation>
    </message>
    <message>
        <source>Break-even: from month %1 (offer %2&apos;s payment %3, %4)</source>
        <translation>Punto de equilibrio: desde el mes %1 (cuota %3 de la oferta %2, %4)</translation>
    </message>
    <message>
        <source>Break-even: from the first payment</source>
        <translation>Punto de equilibrio: desde la primera cuota</translation>
    </message>
    <message numerus="yes">
        <source>Break-even: after %n payment(s)</source>
        <translation>
            <numerusform>Punto de equilibrio: tras %n cuota</numerusform>
            <numerusform>Punto de equilibrio: tras %n cuotas</numerusform>
        </translation>
    </message>
    <message>
        <source>Simple payback: -</source>
        <translation>Recuperación simple: -</translation>
    </message>
    <message numerus="yes">
        <source>Simple payback: %n month(s)</source>
        <translation>
            <numerusform>Recuperación simple: %n mes</numerusform>
            <numerusform>Recuperación simple: %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Simple payback: %n payment(s)</source>
        <translation>
            <numerusform>Recuperación simple: %n cuota</numerusform>
            <numerusform>Recuperación simple: %n cuotas</numerusform>
        </translation>
    </message>
    <message>
        <source>Simple payback: none within the term</source>
        <translation>Recuperación simple: ninguna en el plazo</translation>
    </message>
    <message>
        <source>Simple payback: none</source>
        <translation>Recuperación simple: ninguna</translation>
    </message>
    <message>
        <source>Valid results cannot be calculated for these offers.</source>
        <translation>No se pueden calcular resultados válidos para estas ofertas.</translation>
    </message>
    <message>
        <source>An amount must not exceed %1.</source>
        <translation>Un importe no debe superar %1.</translation>
    </message>
    <message>
        <source>Offer %1: %2</source>
        <extracomment>%1 is A or B, %2 why that offer&apos;s schedule cannot be built.</extracomment>
        <translation>Oferta %1: %2</translation>
    </message>
    <message>
        <source>Over the whole term, both offers cost the same.</source>
        <translation>En todo el plazo, ambas ofertas cuestan lo mismo.</translation>
    </message>
    <message numerus="yes">
        <source>Over %n year(s), both offers cost the same.</source>
        <translation>
            <numerusform>En %n año, ambas ofertas cuestan lo mismo.</numerusform>
            <numerusform>En %n años, ambas ofertas cuestan lo mismo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Over the whole term, A costs %1 less.</source>
        <translation>En todo el plazo, A cuesta %1 menos.</translation>
    </message>
    <message numerus="yes">
        <source>Over %n year(s), A costs %1 less.</source>
        <translation>
            <numerusform>En %n año, A cuesta %1 menos.</numerusform>
            <numerusform>En %n años, A cuesta %1 menos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Over the whole term, B costs %1 less.</source>
        <translation>En todo el plazo, B cuesta %1 menos.</translation>
    </message>
    <message numerus="yes">
        <source>Over %n year(s), B costs %1 less.</source>
        <translation>
            <numerusform>En %n año, B cuesta %1 menos.</numerusform>
            <numerusform>En %n años, B cuesta %1 menos.</numerusform>
        </translation>
    </message>
    <message>
        <source>B costs %1 more up front</source>
        <translation>B cuesta %1 más al inicio</translation>
    </message>
    <message>
        <source>B costs %1 less up front</source>
        <translation>B cuesta %1 menos al inicio</translation>
    </message>
    <message>
        <source>B costs the same up front</source>
        <translation>B cuesta lo mismo al inicio</translation>
    </message>
    <message>
        <source> and pays %1 less a year</source>
        <translation> y paga %1 menos al año</translation>
    </message>
    <message>
        <source> and pays %1 more a year</source>
        <translation> y paga %1 más al año</translation>
    </message>
    <message>
        <source> and pays the same a year</source>
        <translation> y paga lo mismo al año</translation>
    </message>
    <message>
        <source> and saves %1 a month</source>
        <translation> y ahorra %1 al mes</translation>
    </message>
    <message>
        <source> and saves %1 a payment</source>
        <translation> y ahorra %1 por cuota</translation>
    </message>
    <message>
        <source> and costs %1 more a month</source>
        <translation> y cuesta %1 más al mes</translation>
    </message>
    <message>
        <source> and costs %1 more a payment</source>
        <translation> y cuesta %1 más por cuota</translation>
    </message>
    <message>
        <source> and has the same monthly payment</source>
        <translation> y tiene la misma cuota mensual</translation>
    </message>
    <message>
        <source> and has the same payment</source>
        <translation> y tiene la misma cuota</translation>
    </message>
    <message>
        <source>; it does not become the cheaper loan within the term</source>
        <translation>; no llega a ser el préstamo más barato en el plazo</translation>
    </message>
    <message numerus="yes">
        <source>; it does not become the cheaper loan within the %n year(s) chosen</source>
        <translation>
            <numerusform>; no llega a ser el préstamo más barato en el %n año elegido</numerusform>
            <numerusform>; no llega a ser el préstamo más barato en los %n años elegidos</numerusform>
        </translation>
    </message>
    <message>
        <source>; it becomes the cheaper loan from month %1 (offer %2&apos;s payment %3)</source>
        <translation>; pasa a ser el préstamo más barato desde el mes %1 (cuota %3 de la oferta %2)</translation>
    </message>
    <message>
        <source>; it becomes the cheaper loan from month %1 (offer %2&apos;s payment %3, %4)</source>
        <translation>; pasa a ser el préstamo más barato desde el mes %1 (cuota %3 de la oferta %2, %4)</translation>
    </message>
    <message>
        <source>; it is the cheaper loan from the first payment</source>
        <translation>; es el préstamo más barato desde la primera cuota</translation>
    </message>
    <message numerus="yes">
        <source>; it becomes the cheaper loan after %n payment(s)</source>
        <translation>
            <numerusform>; pasa a ser el préstamo más barato tras %n cuota</numerusform>
            <numerusform>; pasa a ser el préstamo más barato tras %n cuotas</numerusform>
        </translation>
    </message>
    <message>
        <source> (it cost no more than A from payment %1, but more again from payment %2)</source>
        <translation> (no costaba más que A desde la cuota %1, pero de nuevo más desde la cuota %2)</translation>
    </message>
    <message>
        <source> (it cost no more than A from month %1, but more again from month %2)</source>
        <translation> (no costaba más que A desde el mes %1, pero de nuevo más desde el mes %2)</translation>
    </message>
    <message>
        <source> No simple payback within the term.</source>
        <translation> Sin recuperación simple en el plazo.</translation>
    </message>
    <message>
        <source> No simple payback.</source>
        <translation> Sin recuperación simple.</translation>
    </message>
    <message>
        <source> Simple payback of offer A: no extra charges.</source>
        <translation> Recuperación simple de la oferta A: sin gastos adicionales.</translation>
    </message>
    <message>
        <source> Simple payback: no extra charges.</source>
        <translation> Recuperación simple: sin gastos adicionales.</translation>
    </message>
    <message numerus="yes">
        <source> Simple payback of offer A: %n month(s).</source>
        <translation>
            <numerusform> Recuperación simple de la oferta A: %n mes.</numerusform>
            <numerusform> Recuperación simple de la oferta A: %n meses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Simple payback: %n month(s).</source>
        <translation>
            <numerusform> Recuperación simple: %n mes.</numerusform>
            <numerusform> Recuperación simple: %n meses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Simple payback of offer A: %n payment(s).</source>
        <translation>
            <numerusform> Recuperación simple de la oferta A: %n cuota.</numerusform>
            <numerusform> Recuperación simple de la oferta A: %n cuotas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Simple payback: %n payment(s).</source>
        <translation>
            <numerusform> Recuperación simple: %n cuota.</numerusform>
            <numerusform> Recuperación simple: %n cuotas.</numerusform>
        </translation>
    </message>
    <message>
        <source>A and B cost the same.</source>
        <translation>A y B cuestan lo mismo.</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>Compounding</source>
        <translation>Capitalización</translation>
    </message>
    <message>
        <source>Balloon with payment</source>
        <translation>Cuota final con la cuota</translation>
    </message>
    <message>
        <source>Interest-only payments</source>
        <translation>Cuotas solo de intereses</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Cambios de tipo</translation>
    </message>
    <message>
        <source>Keep the payment</source>
        <translation>Mantener la cuota</translation>
    </message>
    <message>
        <source>Adjustable rate</source>
        <translation>Tipo variable</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Offer A</source>
        <translation>Oferta A</translation>
    </message>
    <message>
        <source>Offer B</source>
        <translation>Oferta B</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Importe del préstamo</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Term (months)</source>
        <translation>Plazo (meses)</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Comisión</translation>
    </message>
    <message>
        <source>Other charges</source>
        <translation>Otros gastos</translation>
    </message>
    <message>
        <source>Over the whole term, offer A costs %1 less.</source>
        <translation>En todo el plazo, la oferta A cuesta %1 menos.</translation>
    </message>
    <message numerus="yes">
        <source>Over %n year(s), offer A costs %1 less.</source>
        <translation>
            <numerusform>En %n año, la oferta A cuesta %1 menos.</numerusform>
            <numerusform>En %n años, la oferta A cuesta %1 menos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Over the whole term, offer B costs %1 less.</source>
        <translation>En todo el plazo, la oferta B cuesta %1 menos.</translation>
    </message>
    <message numerus="yes">
        <source>Over %n year(s), offer B costs %1 less.</source>
        <translation>
            <numerusform>En %n año, la oferta B cuesta %1 menos.</numerusform>
            <numerusform>En %n años, la oferta B cuesta %1 menos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <extracomment>The term: %n months (a numeral).</extracomment>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Term</source>
        <extracomment>Row caption of the chart tool&apos;s comparison: the term of each offer.</extracomment>
        <translation>Plazo</translation>
    </message>
    <message>
        <source>Fees</source>
        <extracomment>Row caption of the chart tool&apos;s comparison: each offer&apos;s other charges.</extracomment>
        <translation>Gastos</translation>
    </message>
    <message numerus="yes">
        <source>Cost over %n years</source>
        <extracomment>Row caption: each offer&apos;s cost over the %n years it is kept (a numeral).</extracomment>
        <translation>
            <numerusform>Coste en %n año</numerusform>
            <numerusform>Coste en %n años</numerusform>
        </translation>
    </message>
    <message>
        <source>Comparison of two offers on a loan of %1</source>
        <translation>Comparación de dos ofertas para un préstamo de %1</translation>
    </message>
    <message>
        <source>month %1 (offer %2&apos;s payment %3)</source>
        <extracomment>A moment: %1 months from the loan (a number with one decimal), %2 the offer (A or B), %3 its payment&apos;s number.</extracomment>
        <translation>el mes %1 (cuota %3 de la oferta %2)</translation>
    </message>
    <message>
        <source>month %1 (offer %2&apos;s payment %3, %4)</source>
        <extracomment>A moment as above; %4: the payment&apos;s date.</extracomment>
        <translation>el mes %1 (cuota %3 de la oferta %2, %4)</translation>
    </message>
    <message numerus="yes">
        <source>Break-even: none within the %n year(s) kept.</source>
        <extracomment>%n: the years the offers are kept (a numeral).</extracomment>
        <translation>
            <numerusform>Punto de equilibrio: ninguno en el %n año de tenencia.</numerusform>
            <numerusform>Punto de equilibrio: ninguno en los %n años de tenencia.</numerusform>
        </translation>
    </message>
    <message>
        <source>Break-even: none within the term.</source>
        <translation>Punto de equilibrio: ninguno en el plazo.</translation>
    </message>
    <message>
        <source>Break-even: from payment %1 on, offer B has cost no more than offer A.</source>
        <extracomment>%1: the payment&apos;s number.</extracomment>
        <translation>Punto de equilibrio: desde la cuota %1, la oferta B no ha costado más que la oferta A.</translation>
    </message>
    <message>
        <source>Break-even: from %1 on, offer B has cost no more than offer A.</source>
        <extracomment>%1: a moment, &quot;month 26.3 (offer B&apos;s payment 57)&quot;.</extracomment>
        <translation>Punto de equilibrio: desde %1, la oferta B no ha costado más que la oferta A.</translation>
    </message>
    <message>
        <source>Offer B had cost no more than offer A from payment %1, but cost more again from payment %2.</source>
        <extracomment>%1 and %2: payments&apos; numbers.</extracomment>
        <translation>La oferta B no costaba más que la oferta A desde la cuota %1, pero de nuevo más desde la cuota %2.</translation>
    </message>
    <message>
        <source>Offer B had cost no more than offer A from %1, but cost more again from %2.</source>
        <extracomment>%1 and %2: moments, &quot;month 26.3 (offer B&apos;s payment 57)&quot;.</extracomment>
        <translation>La oferta B no costaba más que la oferta A desde %1, pero de nuevo más desde %2.</translation>
    </message>
    <message numerus="yes">
        <source>Simple payback: %n months of the lower payments repay the lower-rate offer&apos;s extra charges.</source>
        <translation>
            <numerusform>Recuperación simple: %n mes de cuotas más bajas devuelve los gastos adicionales de la oferta de tipo más bajo.</numerusform>
            <numerusform>Recuperación simple: %n meses de cuotas más bajas devuelven los gastos adicionales de la oferta de tipo más bajo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Simple payback: %n months of the lower payment repay the lower-rate offer&apos;s extra charges.</source>
        <translation>
            <numerusform>Recuperación simple: %n mes de la cuota más baja devuelve los gastos adicionales de la oferta de tipo más bajo.</numerusform>
            <numerusform>Recuperación simple: %n meses de la cuota más baja devuelven los gastos adicionales de la oferta de tipo más bajo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Simple payback: none within the term.</source>
        <translation>Recuperación simple: ninguna en el plazo.</translation>
    </message>
    <message>
        <source>Simple payback: none (equal rates, or no lower payment).</source>
        <translation>Recuperación simple: ninguna (tipos iguales o ninguna cuota más baja).</translation>
    </message>
    <message>
        <source>APRC</source>
        <extracomment>Row caption: the annual percentage rate of charge (EU rule).</extracomment>
        <translation>TAE</translation>
    </message>
    <message>
        <source>APR</source>
        <extracomment>Row caption: the annual percentage rate (US rule).</extracomment>
        <translation>Tasa anual (APR)</translation>
    </message>
    <message>
        <source>Simple payback: no extra charges</source>
        <translation>Recuperación simple: sin gastos adicionales</translation>
    </message>
    <message>
        <source>Simple payback: the lower-rate offer has no extra charges.</source>
        <translation>Recuperación simple: la oferta de menor tipo no tiene gastos adicionales.</translation>
    </message>
</context>
<context>
    <name>vn::Engine</name>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation>Tabla de cuotas mensuales</translation>
    </message>
    <message>
        <source>Chart of Loan Amounts</source>
        <translation>Tabla de importes del préstamo</translation>
    </message>
    <message>
        <source>Chart of Interest Rates</source>
        <translation>Tabla de tipos de interés</translation>
    </message>
    <message>
        <source>Chart of Terms in Months</source>
        <translation>Tabla de plazos en meses</translation>
    </message>
    <message>
        <source>Monthly payments</source>
        <translation>Cuotas mensuales</translation>
    </message>
    <message>
        <source>Loan amounts</source>
        <translation>Importes del préstamo</translation>
    </message>
    <message>
        <source>Interest rates</source>
        <translation>Tipos de interés</translation>
    </message>
    <message>
        <source>Terms in months</source>
        <translation>Plazos en meses</translation>
    </message>
    <message>
        <source> Grid is displaying Payment Amounts</source>
        <translation> La tabla muestra las cuotas</translation>
    </message>
    <message>
        <source> Grid is displaying Loan Amounts</source>
        <translation> La tabla muestra los importes del préstamo</translation>
    </message>
    <message>
        <source> Grid is displaying Interest Rates</source>
        <translation> La tabla muestra los tipos de interés</translation>
    </message>
    <message>
        <source> Grid is displaying Term in Months</source>
        <translation> La tabla muestra los plazos en meses</translation>
    </message>
    <message>
        <source> Loan / Rate</source>
        <extracomment>The grid&apos;s corner cell: the quantities of its rows / its columns.</extracomment>
        <translation> Prést. / Tipo</translation>
    </message>
    <message>
        <source> Pmt / Rate</source>
        <extracomment>The grid&apos;s corner cell: the quantities of its rows / its columns (Pmt: monthly payment).</extracomment>
        <translation> Cuota / Tipo</translation>
    </message>
    <message>
        <source> Loan / Pmt</source>
        <extracomment>The grid&apos;s corner cell: the quantities of its rows / its columns (Pmt: monthly payment).</extracomment>
        <translation> Prést. / Cuota</translation>
    </message>
    <message>
        <source>Loan</source>
        <extracomment>Row caption of an input in the main window: the loan amount.</extracomment>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Months</source>
        <extracomment>Row caption of an input in the main window: the term in months.</extracomment>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Rate</source>
        <extracomment>Row caption of an input in the main window: the annual interest rate.</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>PMT</source>
        <extracomment>Row caption of an input in the main window: the monthly payment (short form).</extracomment>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By</source>
        <translation>Incremento de importes</translation>
    </message>
    <message>
        <source>Increment Interest Rates By</source>
        <translation>Incremento de tipos</translation>
    </message>
    <message>
        <source>Increment Payments By</source>
        <translation>Incremento de cuotas</translation>
    </message>
    <message>
        <source>Loan Amount:</source>
        <translation>Importe del préstamo:</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Plazo:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Tipo de interés:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Cuota:</translation>
    </message>
    <message>
        <source>Loan Amounts incremented by </source>
        <extracomment>Followed by the increment, e.g. &quot;$1000&quot;.</extracomment>
        <translation>Importes en incrementos de </translation>
    </message>
    <message>
        <source>Interest Rates incremented by </source>
        <extracomment>Followed by the increment, e.g. &quot;1/4%&quot;.</extracomment>
        <translation>Tipos de interés en incrementos de </translation>
    </message>
    <message>
        <source>Payment Amounts incremented by </source>
        <extracomment>Followed by the increment, e.g. &quot;$75&quot;.</extracomment>
        <translation>Cuotas en incrementos de </translation>
    </message>
</context>
<context>
    <name>vn::Loan</name>
    <message>
        <source>%1: %2 has more decimals than the currency&apos;s %3.</source>
        <extracomment>%1: the loan&apos;s key of the amount (not translated); %2: the amount; %3: the currency&apos;s decimals.</extracomment>
        <translation>%1: %2 tiene más decimales que los %3 de la moneda.</translation>
    </message>
    <message>
        <source>%1: payment %2 is after the last payment (%3).</source>
        <extracomment>%1: the loan&apos;s key of the extra (not translated); %2: its payment; %3: the last payment.</extracomment>
        <translation>%1: el pago %2 es posterior al último pago (%3).</translation>
    </message>
    <message>
        <source>%1: the last payment would fall after the year %2.</source>
        <extracomment>%1: the loan&apos;s key of the first payment date (not translated); %2: the last year a date can have.</extracomment>
        <translation>%1: el último pago caería después del año %2.</translation>
    </message>
    <message>
        <source>The loan amount must be more than %1.</source>
        <translation>El importe del préstamo debe ser mayor que %1.</translation>
    </message>
    <message>
        <source>The term must be at least 1 month.</source>
        <translation>El plazo debe ser de al menos 1 mes.</translation>
    </message>
    <message>
        <source>The payment must be more than %1.</source>
        <translation>El pago debe ser mayor que %1.</translation>
    </message>
    <message>
        <source>The interest rate must not be negative.</source>
        <translation>El tipo de interés no puede ser negativo.</translation>
    </message>
    <message>
        <source>A payment of %1 only equals the first month&apos;s interest, so the loan is never repaid.</source>
        <translation>Una cuota de %1 solo iguala los intereses del primer mes, así que el préstamo nunca se amortiza.</translation>
    </message>
    <message>
        <source>A payment of %1 only equals the first period&apos;s interest, so the loan is never repaid.</source>
        <translation>Un pago de %1 solo iguala los intereses del primer periodo, así que el préstamo nunca se amortiza.</translation>
    </message>
    <message>
        <source>A payment of %1 does not cover the first month&apos;s interest of %2, so the loan is never repaid.</source>
        <translation>Una cuota de %1 no cubre los intereses del primer mes, de %2, así que el préstamo nunca se amortiza.</translation>
    </message>
    <message>
        <source>A payment of %1 does not cover the first period&apos;s interest of %2, so the loan is never repaid.</source>
        <translation>Un pago de %1 no cubre los intereses del primer periodo, de %2, así que el préstamo nunca se amortiza.</translation>
    </message>
    <message>
        <source>The schedule stops at %1 payments: a term of %2 months is longer.</source>
        <extracomment>%1: the most payments a schedule has; %2: the term in months.</extracomment>
        <translation>El cuadro se detiene en %1 pagos: un plazo de %2 meses es más largo.</translation>
    </message>
    <message>
        <source>The schedule stops at %1 payments, and the loan is not repaid within them.</source>
        <translation>El cuadro se detiene en %1 pagos, y el préstamo no se amortiza en ellos.</translation>
    </message>
    <message>
        <source>An amount must not exceed %1.</source>
        <translation>Un importe no puede superar %1.</translation>
    </message>
    <message>
        <source>An extra payment must not be negative.</source>
        <translation>Un pago extra no puede ser negativo.</translation>
    </message>
    <message>
        <source>Semi-monthly payments fall on the 1st and 16th or on the 15th and the month&apos;s last day; the first payment must be on one of those days.</source>
        <translation>Los pagos quincenales caen el día 1 y el 16 o el 15 y el último día del mes; el primer pago debe caer en uno de esos días.</translation>
    </message>
    <message>
        <source>Semi-monthly payments need the first payment date.</source>
        <translation>Los pagos quincenales necesitan la fecha del primer pago.</translation>
    </message>
    <message>
        <source>An actual day count needs the loan date or the first payment date.</source>
        <translation>Un cómputo de días reales necesita la fecha del préstamo o la del primer pago.</translation>
    </message>
    <message>
        <source>A date is not a calendar date.</source>
        <translation>Una fecha no existe en el calendario.</translation>
    </message>
    <message>
        <source>The first payment must come after the loan date.</source>
        <translation>El primer pago debe ser posterior a la fecha del préstamo.</translation>
    </message>
    <message>
        <source>Compounding other than at each payment needs the 30/360 day count.</source>
        <translation>Una capitalización distinta de la de cada pago necesita el cómputo de días 30/360.</translation>
    </message>
    <message>
        <source>Rate changes must come in the order of their payments, from payment 1 on, with rates that are not negative.</source>
        <translation>Los cambios de tipo deben ir en el orden de sus pagos, desde el pago 1, con tipos que no sean negativos.</translation>
    </message>
    <message>
        <source>A rate change from payment %1 comes after the last payment, %2.</source>
        <extracomment>%1: the payment the rate changes from; %2: the number of the last payment.</extracomment>
        <translation>Un cambio de tipo desde el pago %1 es posterior al último pago, %2.</translation>
    </message>
    <message>
        <source>A balloon with payment %1 comes after the last payment, %2.</source>
        <extracomment>%1: the payment of the balloon; %2: the number of the last payment.</extracomment>
        <translation>Un pago final con el pago %1 es posterior al último pago, %2.</translation>
    </message>
    <message>
        <source>Interest-only payments (%1) exceed the loan&apos;s %2 payments.</source>
        <extracomment>%1: the interest-only payments; %2: all the loan&apos;s payments.</extracomment>
        <translation>Los pagos solo de intereses (%1) superan los %2 pagos del préstamo.</translation>
    </message>
    <message>
        <source>A payment of %1 does not cover the interest of %2 from payment %3 on, so the loan is never repaid.</source>
        <extracomment>%1: the payment; %2: the interest of one period; %3: the payment&apos;s number.</extracomment>
        <translation>Un pago de %1 no cubre los intereses de %2 desde el pago %3, así que el préstamo nunca se amortiza.</translation>
    </message>
    <message>
        <source>This cell has no value: the calculation fails (%1).</source>
        <extracomment>%1: the calculation&apos;s error message.</extracomment>
        <translation>Esta celda no tiene valor: el cálculo falla (%1).</translation>
    </message>
    <message>
        <source>This cell has no value: %1.</source>
        <extracomment>%1: why a text is no number.</extracomment>
        <translation>Esta celda no tiene valor: %1.</translation>
    </message>
    <message>
        <source>There is no such cell in this table.</source>
        <translation>Esta tabla no tiene esa celda.</translation>
    </message>
    <message>
        <source>The balance passes %1 with payment %2: the payments do not repay the loan.</source>
        <extracomment>%1: the largest balance a schedule holds; %2: the payment whose balance passes it.</extracomment>
        <translation>El saldo supera %1 con el pago %2: los pagos no amortizan el préstamo.</translation>
    </message>
</context>
<context>
    <name>vn::OfferTermsDialog</name>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>6.5@61; 7@121</source>
        <extracomment>An example of the list&apos;s form: the rate from a payment, changes separated by semicolons.</extracomment>
        <translation>6,5@61; 7@121</translation>
    </message>
    <message>
        <source>&amp;Keep the payment at a rate change</source>
        <translation>&amp;Mantener la cuota al cambiar el tipo</translation>
    </message>
    <message>
        <source>&amp;Adjustable rate</source>
        <translation>Tipo &amp;variable</translation>
    </message>
    <message>
        <source>&amp;Balloon with payment</source>
        <translation>Cuota &amp;final con la cuota</translation>
    </message>
    <message>
        <source>The rate changes are not a list such as %1.</source>
        <translation>Los cambios de tipo no son una lista como %1.</translation>
    </message>
    <message>
        <source>The adjustable-rate terms cannot be read: %1.</source>
        <translation>Las condiciones del tipo variable no se pueden leer: %1.</translation>
    </message>
    <message>
        <source>Interest-o&amp;nly payments</source>
        <translation>Cuotas solo de &amp;intereses</translation>
    </message>
    <message>
        <source>Rate c&amp;hanges (%@payment)</source>
        <translation>Cam&amp;bios de tipo (%@cuota)</translation>
    </message>
</context>
<context>
    <name>vn::ProductPicture</name>
    <message>
        <source>Fixed-rate loan calculator</source>
        <translation>Calculadora de préstamos a tipo fijo</translation>
    </message>
</context>
<context>
    <name>vn::SaveFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>vn::ScenarioDocument</name>
    <message>
        <source>&amp;Open Scenario...</source>
        <translation>&amp;Abrir escenario...</translation>
    </message>
    <message>
        <source>&amp;Save Scenario</source>
        <translation>&amp;Guardar escenario</translation>
    </message>
    <message>
        <source>Save Scenario &amp;As...</source>
        <translation>Guardar escenario &amp;como...</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <extracomment>The main window&apos;s title with a scenario open: the file&apos;s name, the unsaved mark, the program.</extracomment>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Varnello scenarios (*.varnello)</source>
        <translation>Escenarios de Varnello (*.varnello)</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Open Scenario</source>
        <translation>Abrir escenario</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>vn::Schedule</name>
    <message>
        <source>Total paid</source>
        <translation>Total pagado</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>Column header: the payment&apos;s number.</extracomment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>payment %1</source>
        <translation>pago %1</translation>
    </message>
    <message>
        <source>payment %1 (%2)</source>
        <extracomment>The payment&apos;s number and its date.</extracomment>
        <translation>pago %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n payment(s)</source>
        <translation>
            <numerusform>%n pago</numerusform>
            <numerusform>%n pagos</numerusform>
        </translation>
    </message>
    <message>
        <source>Number of payments</source>
        <translation>Número de pagos</translation>
    </message>
    <message>
        <source>Final payment</source>
        <translation>Último pago</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Intereses totales</translation>
    </message>
    <message>
        <source>Paid off with</source>
        <translation>Liquidado con</translation>
    </message>
    <message>
        <source>Principal exceeds interest from</source>
        <translation>El capital supera los intereses desde</translation>
    </message>
    <message>
        <source>no payment</source>
        <translation>ningún pago</translation>
    </message>
    <message>
        <source>Term</source>
        <extracomment>Summary caption: a note on the schedule&apos;s term.</extracomment>
        <translation>Plazo</translation>
    </message>
    <message numerus="yes">
        <source>The schedule has %n payment(s) more than the cell shows (%1 against %2): the payment is rounded to the cent.</source>
        <extracomment>%n: the payments beyond the cell&apos;s term; %1 the schedule&apos;s payments, %2 the cell&apos;s.</extracomment>
        <translation>
            <numerusform>El cuadro tiene %n pago más de lo que muestra la celda (%1 frente a %2): la cuota se redondea al céntimo.</numerusform>
            <numerusform>El cuadro tiene %n pagos más de lo que muestra la celda (%1 frente a %2): la cuota se redondea al céntimo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation>Pagos extra</translation>
    </message>
    <message>
        <source>Paid off sooner by</source>
        <translation>Liquidado antes en</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Intereses ahorrados</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <extracomment>The cell of the grid: its column and row numbers.</extracomment>
        <translation>Columna %1, fila %2</translation>
    </message>
    <message>
        <source>Loan %1   Rate %2   Term until paid off (the cell shows %3 months)   Payment %4</source>
        <extracomment>The cell&apos;s loan; %3: the term in months that the cell shows (a number with decimals).</extracomment>
        <translation>Importe %1   Tipo %2   Plazo hasta amortizar (la celda muestra %3 meses)   Cuota %4</translation>
    </message>
    <message>
        <source>Loan %1   Rate %2   Term %3 months   Payment %4</source>
        <extracomment>The cell&apos;s loan: amount, annual rate, term in months and monthly payment.</extracomment>
        <translation>Importe %1   Tipo %2   Plazo %3 meses   Cuota %4</translation>
    </message>
    <message>
        <source>Payments a year</source>
        <translation>Pagos al año</translation>
    </message>
    <message>
        <source>Highest payment</source>
        <translation>Cuota más alta</translation>
    </message>
    <message>
        <source>Interest only</source>
        <translation>Solo intereses</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Pago final</translation>
    </message>
    <message>
        <source>Prepaid interest</source>
        <translation>Intereses pagados por adelantado</translation>
    </message>
    <message>
        <source>Odd days&apos; interest in the first payment</source>
        <translation>Intereses de los días sueltos en el primer pago</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Cambios de tipo</translation>
    </message>
    <message>
        <source>Paid</source>
        <extracomment>Column header of the yearly schedule: what the year&apos;s payments and extras paid.</extracomment>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>Paid off</source>
        <extracomment>Summary caption: the payment, or its date, that pays the loan off.</extracomment>
        <translation>Liquidado</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>Summary value: principal never exceeds interest.</extracomment>
        <translation>nunca</translation>
    </message>
    <message>
        <source>Payments sooner</source>
        <extracomment>Summary caption: how many payments fewer the extra payments make.</extracomment>
        <translation>Pagos antes</translation>
    </message>
    <message>
        <source>APRC</source>
        <translation>TAE</translation>
    </message>
    <message>
        <source>Annual Percentage Rate</source>
        <translation>Tasa anual equivalente</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>The APRC assumes the rates shown.</source>
        <translation>La TAE supone los tipos mostrados.</translation>
    </message>
    <message>
        <source>The APR assumes the rates shown.</source>
        <translation>La tasa anual equivalente supone los tipos mostrados.</translation>
    </message>
    <message>
        <source>Finance Charge</source>
        <translation>Coste financiero</translation>
    </message>
    <message>
        <source>Amount Financed</source>
        <translation>Importe financiado</translation>
    </message>
    <message>
        <source>Total of Payments</source>
        <translation>Total de pagos</translation>
    </message>
    <message>
        <source>Repayment schedule of the loan table&apos;s cell %1,%2</source>
        <translation>Cuadro de amortización de la celda %1,%2 de la tabla de importes</translation>
    </message>
    <message>
        <source>Repayment schedule of the rate table&apos;s cell %1,%2</source>
        <translation>Cuadro de amortización de la celda %1,%2 de la tabla de tipos</translation>
    </message>
    <message>
        <source>Repayment schedule of the term table&apos;s cell %1,%2</source>
        <translation>Cuadro de amortización de la celda %1,%2 de la tabla de plazos</translation>
    </message>
    <message>
        <source>Repayment schedule of the payment table&apos;s cell %1,%2</source>
        <translation>Cuadro de amortización de la celda %1,%2 de la tabla de cuotas</translation>
    </message>
    <message>
        <source>Loan %1   Rate %2   No fixed term   Payment %3</source>
        <translation>Importe %1   Tipo %2   Sin plazo fijo   Cuota %3</translation>
    </message>
    <message>
        <source>Extra %1 a month from payment %2</source>
        <extracomment>%1: the extra amount; %2: the payment it starts with.</extracomment>
        <translation>Extra de %1 al mes desde el pago %2</translation>
    </message>
    <message>
        <source>Lump sum %1 with payment %2</source>
        <extracomment>%1: the lump sum; %2: the payment it comes with.</extracomment>
        <translation>Pago único de %1 con el pago %2</translation>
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
            <numerusform>El cuadro tiene %n pago más que los %1 del plazo de la celda: la cuota va en céntimos enteros, el último pago paga el resto.</numerusform>
            <numerusform>El cuadro tiene %n pagos más que los %1 del plazo de la celda: la cuota va en céntimos enteros, el último pago paga el resto.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cost of credit is that of the schedule without extra payments.</source>
        <translation>El coste del crédito es el del cuadro sin pagos extra.</translation>
    </message>
    <message>
        <source>monthly</source>
        <extracomment>A frequency of payments in a summary line: &quot;12 (monthly, compounding monthly, day count 30/360)&quot;.</extracomment>
        <translation>mensual</translation>
    </message>
    <message>
        <source>semi-monthly</source>
        <translation>quincenal</translation>
    </message>
    <message>
        <source>biweekly</source>
        <translation>cada dos semanas</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>semanal</translation>
    </message>
    <message>
        <source>four-weekly</source>
        <translation>cada cuatro semanas</translation>
    </message>
    <message>
        <source>quarterly</source>
        <translation>trimestral</translation>
    </message>
    <message>
        <source>accelerated-biweekly</source>
        <translation>acelerado cada dos semanas</translation>
    </message>
    <message>
        <source>accelerated-weekly</source>
        <translation>acelerado semanal</translation>
    </message>
    <message>
        <source>compounding payment</source>
        <extracomment>How often interest is compounded; &quot;payment&quot;: as often as the payments are made.</extracomment>
        <translation>capitalización con la frecuencia de los pagos</translation>
    </message>
    <message>
        <source>compounding monthly</source>
        <translation>capitalización mensual</translation>
    </message>
    <message>
        <source>compounding semi-annual</source>
        <translation>capitalización semestral</translation>
    </message>
    <message>
        <source>compounding annual</source>
        <translation>capitalización anual</translation>
    </message>
    <message>
        <source>day count 30/360</source>
        <extracomment>The day count convention of the interest of odd days.</extracomment>
        <translation>cómputo de días 30/360</translation>
    </message>
    <message>
        <source>day count actual/365</source>
        <translation>cómputo de días real/365</translation>
    </message>
    <message>
        <source>day count actual/actual</source>
        <translation>cómputo de días real/real</translation>
    </message>
    <message>
        <source>%1 with payment %2 (%3)</source>
        <translation>%1 con el pago %2 (%3)</translation>
    </message>
    <message>
        <source>%1 with payment %2</source>
        <translation>%1 con el pago %2</translation>
    </message>
    <message>
        <source>payments 1 to %1, %2 first</source>
        <extracomment>%1: the last interest-only payment&apos;s number; %2: the first payment&apos;s amount.</extracomment>
        <translation>pagos 1 a %1, primero %2</translation>
    </message>
    <message>
        <source>%1 from payment %2</source>
        <extracomment>%1: the new rate; %2: the payment it applies from.</extracomment>
        <translation>%1 desde el pago %2</translation>
    </message>
</context>
<context>
    <name>vn::ScheduleChart</name>
    <message>
        <source>No schedule to chart.</source>
        <translation>No hay cuadro de amortización que representar.</translation>
    </message>
    <message>
        <source>Balance owed</source>
        <translation>Saldo pendiente</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Años</translation>
    </message>
    <message>
        <source>Paid off: payment %1</source>
        <translation>Amortizado: cuota %1</translation>
    </message>
    <message>
        <source>Without extra payments</source>
        <translation>Sin pagos extra</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>With extra payments</source>
        <translation>Con pagos extra</translation>
    </message>
    <message>
        <source>Interest and principal per year</source>
        <translation>Intereses y capital por año</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Balance owed: %1 at the start, paid off with payment %2</source>
        <translation>Saldo pendiente: %1 al inicio, amortizado con la cuota %2</translation>
    </message>
    <message>
        <source>; with extra payments paid off with payment %1</source>
        <translation>; con pagos extra, amortizado con la cuota %1</translation>
    </message>
    <message>
        <source>. Interest and principal per year:</source>
        <translation>. Intereses y capital por año:</translation>
    </message>
    <message>
        <source> %1: interest %2, principal %3;</source>
        <translation> %1: intereses %2, capital %3;</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Pago final</translation>
    </message>
</context>
<context>
    <name>vn::ScheduleDocument</name>
    <message>
        <source>Balance and interest and principal per year</source>
        <translation>Saldo e intereses y capital por año</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Cuadro de amortización</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>vn::ScheduleModel</name>
    <message>
        <source>Payment ro&amp;w</source>
        <extracomment>The stepper that picks the row of the grid&apos;s cell, whose rows are payments. The marked key (Alt+W in English) must differ from the other keys of the Schedule window.</extracomment>
        <translation>Fila de la cuota (&amp;W)</translation>
    </message>
    <message>
        <source>Loan amount ro&amp;w</source>
        <extracomment>The stepper that picks the row of the grid&apos;s cell, whose rows are loan amounts. Same key as &quot;Payment ro&amp;w&quot;.</extracomment>
        <translation>Fila del importe (&amp;W)</translation>
    </message>
    <message>
        <source>Rate co&amp;lumn</source>
        <extracomment>The stepper that picks the column of the grid&apos;s cell, whose columns are rates. The marked key (Alt+L in English) must differ from the other keys of the Schedule window.</extracomment>
        <translation>Co&amp;lumna del tipo</translation>
    </message>
    <message>
        <source>Payment co&amp;lumn</source>
        <extracomment>The stepper that picks the column of the grid&apos;s cell, whose columns are payments. Same key as &quot;Rate co&amp;lumn&quot;.</extracomment>
        <translation>Co&amp;lumna de la cuota</translation>
    </message>
</context>
<context>
    <name>vn::TAboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Tarrowby Software creates award-winning financial calculators for consumers, professionals and corporations in the banking, real estate, mortgage and financial services industries.</source>
        <translation>Tarrowby Software crea calculadoras financieras premiadas para particulares, profesionales y empresas de la banca, el sector inmobiliario, los préstamos hipotecarios y los servicios financieros.</translation>
    </message>
    <message>
        <source>The help document is in English.</source>
        <translation>La ayuda solo está disponible en inglés.</translation>
    </message>
    <message>
        <source>Visit Tarrowby&apos; website at:</source>
        <translation>Sitio web de Tarrowby:</translation>
    </message>
    <message>
        <source> Click to visit Tarrowby Software&apos;s website ...</source>
        <translation> Haga clic para visitar el sitio web de Tarrowby Software ...</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;Aceptar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source> Close About ...</source>
        <translation> Cerrar Acerca de ...</translation>
    </message>
</context>
<context>
    <name>vn::THelpViewer</name>
    <message>
        <source>it has no topics</source>
        <translation>no contiene ningún tema</translation>
    </message>
    <message>
        <source>a topic has no id</source>
        <translation>un tema no tiene identificador</translation>
    </message>
    <message>
        <source>the topic id &quot;%1&quot; is used twice</source>
        <translation>el identificador de tema «%1» se usa dos veces</translation>
    </message>
    <message>
        <source>Cannot find the help file &quot;%1&quot;.</source>
        <translation>No se encuentra el archivo de ayuda «%1».</translation>
    </message>
    <message>
        <source>Cannot open the help file &quot;%1&quot;: %2.</source>
        <translation>No se puede abrir el archivo de ayuda «%1»: %2.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be used: it is larger than 16 MB.</source>
        <translation>El archivo de ayuda «%1» no se puede usar: ocupa más de 16 MB.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be used: %2.</source>
        <translation>El archivo de ayuda «%1» no se puede usar: %2.</translation>
    </message>
    <message>
        <source>Varnello Help</source>
        <translation>Ayuda de Varnello</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the word you are looking for:</source>
        <translation>&amp;Escriba las primeras letras de la palabra que busca:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>How to &amp;Use Help</source>
        <translation>Cómo &amp;usar la ayuda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>How to Use Help</source>
        <translation>Cómo usar la ayuda</translation>
    </message>
</context>
<context>
    <name>vn::THttpCli</name>
    <message>
        <source>Not a web address: %1</source>
        <translation>No es una dirección web: %1</translation>
    </message>
    <message>
        <source>Request cancelled</source>
        <translation>Solicitud cancelada</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>Solicitud interrumpida</translation>
    </message>
    <message>
        <source>No data received for %1</source>
        <translation>No se han recibido datos durante %1</translation>
    </message>
    <message>
        <source>The request did not end within %1</source>
        <translation>La solicitud no terminó en %1</translation>
    </message>
    <message>
        <source>The answer is larger than %1 bytes</source>
        <translation>La respuesta ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>Could not store the received data</source>
        <translation>No se pudieron guardar los datos recibidos</translation>
    </message>
    <message>
        <source>Not enough memory to receive the answer</source>
        <translation>No hay memoria suficiente para recibir la respuesta</translation>
    </message>
    <message>
        <source>The server sent the answer encoded as &quot;%1&quot;, which was not asked for</source>
        <translation>El servidor envió la respuesta codificada como «%1», lo que no se había pedido</translation>
    </message>
    <message>
        <source>A redirect from https to http was refused</source>
        <translation>Se rechazó una redirección de https a http</translation>
    </message>
    <message>
        <source>The server redirected more than %1 times</source>
        <translation>El servidor redirigió más de %1 veces</translation>
    </message>
    <message>
        <source>A redirect to &quot;%1&quot; was refused</source>
        <translation>Se rechazó una redirección a «%1»</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted: %1</source>
        <translation>El certificado del servidor no es de confianza: %1</translation>
    </message>
    <message>
        <source>No HTTP answer</source>
        <translation>No hay respuesta HTTP</translation>
    </message>
    <message>
        <source>Connection closed after %1 of %2 bytes</source>
        <translation>Conexión cerrada tras %1 de %2 bytes</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>Estado HTTP %1</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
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
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>The file %1 is too large to be kept by %2: the values were not saved.</source>
        <translation>El archivo %1 es demasiado grande para %2: los valores no se guardaron.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written back as it is: the values were not saved.</source>
        <translation>El archivo %1 no se puede reescribir tal como está: los valores no se guardaron.</translation>
    </message>
</context>
<context>
    <name>vn::TPrinterSetupDialog</name>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>La carpeta de %1 no existe.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>PDF file (asks for its name when printing)</source>
        <translation>Archivo PDF (pide el nombre al imprimir)</translation>
    </message>
    <message>
        <source>A PDF file</source>
        <translation>Un archivo PDF</translation>
    </message>
    <message>
        <source>Where: %1</source>
        <translation>Dónde: %1</translation>
    </message>
</context>
<context>
    <name>vn::TQRPaymentChart</name>
    <message>
        <source> months</source>
        <translation> meses</translation>
    </message>
    <message>
        <source>of Results</source>
        <translation>de resultados</translation>
    </message>
    <message>
        <source>Printed at </source>
        <translation>Impreso el </translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied, for the accuracy or</source>
        <translation>NOTA:  Aunque se ha procurado que estos cálculos sean exactos, NO HAY GARANTÍA alguna, expresa o implícita, de su exactitud ni de</translation>
    </message>
    <message>
        <source>applicability of this information to your particular financial situation.  Please consult your own qualified advisor before making financial decisions.</source>
        <translation>la aplicabilidad de esta información a su situación financiera.  Consulte a su propio asesor cualificado antes de tomar decisiones financieras.</translation>
    </message>
</context>
<context>
    <name>vn::TQRPreview</name>
    <message>
        <source>Page preview</source>
        <translation>Vista previa de la página</translation>
    </message>
    <message>
        <source>Empty page</source>
        <translation>Página vacía</translation>
    </message>
    <message>
        <source>Page %1 of %2: %3</source>
        <translation>Página %1 de %2: %3</translation>
    </message>
</context>
<context>
    <name>vn::TQuickRep</name>
    <message>
        <source>Preparing Page</source>
        <translation>Preparando la página</translation>
    </message>
    <message>
        <source>Preview of Page</source>
        <translation>Vista previa de la página</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>
Page %1</source>
        <translation>
Página %1</translation>
    </message>
    <message>
        <source>Printing report %1</source>
        <translation>Imprimiendo el informe %1</translation>
    </message>
    <message>
        <source>Preparing report %1</source>
        <translation>Preparando el informe %1</translation>
    </message>
</context>
<context>
    <name>vn::TWaitForm</name>
    <message>
        <source>Please Wait</source>
        <translation>Espere, por favor</translation>
    </message>
</context>
<context>
    <name>vn::TWebDlProgress</name>
    <message>
        <source>Download Progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>vn::TWebFileInfo</name>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Instalar actualización</translation>
    </message>
    <message>
        <source>Current version is %1.<byte value="xd"/>Version %2 is available.<byte value="xd"/></source>
        <translation>La versión actual es la %1.<byte value="xd"/>La versión %2 está disponible.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Could not retrieve version information from the Internet.<byte value="xd"/>Error unknown.</source>
        <translation>No se pudo obtener la información de versión de Internet.<byte value="xd"/>Error desconocido.</translation>
    </message>
    <message>
        <source>Could not retrieve version information from the Internet.<byte value="xd"/>Error: &quot;%1.&quot;</source>
        <translation>No se pudo obtener la información de versión de Internet.<byte value="xd"/>Error: «%1.»</translation>
    </message>
    <message>
        <source>No Update Found</source>
        <translation>No se encontró ninguna actualización</translation>
    </message>
    <message>
        <source>There is no update available.</source>
        <translation>No hay ninguna actualización disponible.</translation>
    </message>
    <message>
        <source>Download the update?</source>
        <translation>¿Descargar la actualización?</translation>
    </message>
    <message>
        <source>Application (*.EXE)|*.EXE</source>
        <translation>Aplicación (*.EXE)|*.EXE</translation>
    </message>
    <message>
        <source>Zipped File|*.ZIP</source>
        <translation>Archivo ZIP|*.ZIP</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*</source>
        <translation>Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.<byte value="xd"/>Error unknown.</source>
        <translation>Se produjo un error al descargar la actualización.<byte value="xd"/>Error desconocido.</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.<byte value="xd"/>Error: &quot;%1.&quot;</source>
        <translation>Se produjo un error al descargar la actualización.<byte value="xd"/>Error: «%1.»</translation>
    </message>
    <message>
        <source>The version information did not come over a secure (https) connection.</source>
        <translation>La información de versión no llegó por una conexión segura (https).</translation>
    </message>
    <message>
        <source>The version information gives no digest for it.</source>
        <translation>La información de versión no indica ninguna suma de comprobación.</translation>
    </message>
    <message>
        <source>Update Not Verified</source>
        <translation>Actualización no verificada</translation>
    </message>
    <message>
        <source>The update could not be verified, so it was not started.<byte value="xd"/>%1<byte value="xd"/>It was saved as %2.</source>
        <translation>No se pudo verificar la actualización, así que no se ha iniciado.<byte value="xd"/>%1<byte value="xd"/>Se ha guardado como %2.</translation>
    </message>
    <message>
        <source>Do you want to install the update now?<byte value="xd"/>This will close %1.</source>
        <translation>¿Desea instalar la actualización ahora?<byte value="xd"/>Se cerrará %1.</translation>
    </message>
    <message>
        <source>Do you want to install the update now?</source>
        <translation>¿Desea instalar la actualización ahora?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can not start program.</source>
        <translation>No se puede iniciar el programa.</translation>
    </message>
    <message>
        <source>Downloading ReadMe</source>
        <translation>Descargando el archivo Léame</translation>
    </message>
    <message>
        <source>The ReadMe file is not a document</source>
        <translation>El archivo Léame no es un documento</translation>
    </message>
    <message>
        <source>Would you like to view the ReadMe file?</source>
        <translation>¿Desea ver el archivo Léame?</translation>
    </message>
    <message>
        <source>Retrieving ReadMe...</source>
        <translation>Obteniendo el archivo Léame...</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Léame</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Missing Home URL</source>
        <translation>Falta la dirección de inicio</translation>
    </message>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no home url was provided.</source>
        <translation>No se puede obtener la información de versión<byte value="xd"/>porque no se indicó ninguna dirección de inicio.</translation>
    </message>
    <message>
        <source>Missing Tag Information</source>
        <translation>Falta la información de etiquetas</translation>
    </message>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no tag information was provided.</source>
        <translation>No se puede obtener la información de versión<byte value="xd"/>porque no se indicó información de etiquetas.</translation>
    </message>
    <message>
        <source>The version check did not end within %1</source>
        <translation>La comprobación de versión no terminó en %1</translation>
    </message>
    <message>
        <source>Checking For Update...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>The version page&apos;s redirect from https to http was refused</source>
        <translation>Se rechazó la redirección de la página de versión de https a http</translation>
    </message>
    <message>
        <source>The version pages redirect in a chain longer than %1 pages</source>
        <translation>Las páginas de versión redirigen en una cadena de más de %1 páginas</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Excepción</translation>
    </message>
    <message>
        <source>Error retrieving update information.<byte value="xd"/>Exception: %1.</source>
        <translation>Error al obtener la información de actualización.<byte value="xd"/>Excepción: %1.</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Descargando la actualización</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2</source>
        <translation>No se puede crear el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>The downloaded file does not match its SHA-256 digest and was removed</source>
        <translation>El archivo descargado no coincide con su suma SHA-256 y se ha eliminado</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>No se puede guardar «%1»: %2</translation>
    </message>
    <message>
        <source>%1 of %2 bytes received.</source>
        <translation>%1 de %2 bytes recibidos.</translation>
    </message>
    <message>
        <source>%1 bytes received.</source>
        <translation>%1 bytes recibidos.</translation>
    </message>
</context>
<context>
    <name>vn::TfrmCheckApr</name>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Half-month</source>
        <translation>Quincena</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 semanas</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 semanas</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>2 months</source>
        <translation>2 meses</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Check an APR</source>
        <translation>Comprobar una TAE</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>United States APR</source>
        <translation>TAE estadounidense (APR)</translation>
    </message>
    <message>
        <source>European APRC</source>
        <translation>TAE europea</translation>
    </message>
    <message>
        <source>Amount advanced</source>
        <translation>Importe entregado</translation>
    </message>
    <message>
        <source>Date advanced</source>
        <translation>Fecha de entrega</translation>
    </message>
    <message>
        <source>&amp;Rule:</source>
        <translation>&amp;Norma:</translation>
    </message>
    <message>
        <source>Amount a&amp;dvanced:</source>
        <translation>&amp;Importe entregado:</translation>
    </message>
    <message>
        <source>Da&amp;te advanced:</source>
        <translation>&amp;Fecha de entrega:</translation>
    </message>
    <message>
        <source>&amp;Payments</source>
        <translation>&amp;Pagos</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Primer pago</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Cada</translation>
    </message>
    <message>
        <source>Add pa&amp;yments</source>
        <translation>&amp;Añadir pagos</translation>
    </message>
    <message>
        <source>R&amp;emove payments</source>
        <translation>&amp;Quitar pagos</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Payments %1: amount</source>
        <translation>Pagos %1: importe</translation>
    </message>
    <message>
        <source>Payments %1: number</source>
        <translation>Pagos %1: número</translation>
    </message>
    <message>
        <source>Payments %1: first payment date</source>
        <translation>Pagos %1: fecha del primer pago</translation>
    </message>
    <message>
        <source>Payments %1: every</source>
        <translation>Pagos %1: cada</translation>
    </message>
    <message>
        <source>Enter the amount advanced: a number above 0 with at most two decimals.</source>
        <translation>Introduzca el importe entregado: un número mayor que 0 con dos decimales como máximo.</translation>
    </message>
    <message>
        <source>Payments %1: enter the amount, a number above 0 with at most two decimals.</source>
        <translation>Pagos %1: introduzca el importe, un número mayor que 0 con dos decimales como máximo.</translation>
    </message>
    <message>
        <source>Payments %1: the first payment falls before the advance.</source>
        <translation>Pagos %1: el primer pago es anterior a la entrega.</translation>
    </message>
    <message>
        <source>Annual Percentage Rate of Charge</source>
        <translation>Tasa anual equivalente</translation>
    </message>
    <message>
        <source>Annual Percentage Rate</source>
        <translation>Tasa anual (APR)</translation>
    </message>
    <message>
        <source>%1: none</source>
        <translation>%1: ninguna</translation>
    </message>
    <message>
        <source>The payments do not exceed the amount advanced.</source>
        <translation>Los pagos no superan el importe entregado.</translation>
    </message>
    <message>
        <source>The rate would be 10^12 % or more.</source>
        <translation>El tipo sería del 10^12&#xa0;% o más.</translation>
    </message>
    <message>
        <source>No positive rate balances the payments with the amount advanced.</source>
        <translation>Ningún tipo positivo equilibra los pagos con el importe entregado.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The rule&apos;s name and its rate, in the regional percent form: &quot;Annual Percentage Rate: 8.994%&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Enter the date advanced, for example %1.</source>
        <translation>Introduzca la fecha de entrega, por ejemplo %1.</translation>
    </message>
    <message>
        <source>Payments %1: enter the first payment&apos;s date, for example %2.</source>
        <translation>Pagos %1: introduzca la fecha del primer pago, por ejemplo %2.</translation>
    </message>
</context>
<context>
    <name>vn::TfrmCompareOffers</name>
    <message>
        <source>Compare Offers</source>
        <translation>Comparar ofertas</translation>
    </message>
    <message>
        <source>Offer B rate (%)</source>
        <translation>Tipo de la oferta B (%)</translation>
    </message>
    <message>
        <source>Offer B term (months)</source>
        <translation>Plazo de la oferta B (meses)</translation>
    </message>
    <message>
        <source>Offer A points (%)</source>
        <translation>Comisión de la oferta A (%)</translation>
    </message>
    <message>
        <source>Offer B points (%)</source>
        <translation>Comisión de la oferta B (%)</translation>
    </message>
    <message>
        <source>Offer A other charges</source>
        <translation>Otros gastos de la oferta A</translation>
    </message>
    <message>
        <source>Offer B other charges</source>
        <translation>Otros gastos de la oferta B</translation>
    </message>
    <message>
        <source>Keep the loan (years)</source>
        <translation>Mantener el préstamo (años)</translation>
    </message>
    <message>
        <source>Offer A loan amount</source>
        <translation>Importe del préstamo de la oferta A</translation>
    </message>
    <message>
        <source>Offer B loan amount</source>
        <translation>Importe del préstamo de la oferta B</translation>
    </message>
    <message>
        <source>Offer A rate (%)</source>
        <translation>Tipo de la oferta A (%)</translation>
    </message>
    <message>
        <source>Offer A term (months)</source>
        <translation>Plazo de la oferta A (meses)</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Importe del préstamo</translation>
    </message>
    <message>
        <source>&amp;Rate (%)</source>
        <translation>&amp;Tipo (%)</translation>
    </message>
    <message>
        <source>&amp;Term (months)</source>
        <translation>&amp;Plazo (meses)</translation>
    </message>
    <message>
        <source>&amp;Keep the loan (years)</source>
        <translation>&amp;Mantener el préstamo (años)</translation>
    </message>
    <message>
        <source>Offer A</source>
        <translation>Oferta A</translation>
    </message>
    <message>
        <source>Offer B</source>
        <translation>Oferta B</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Compare Offers.csv</source>
        <translation>Comparación de ofertas.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Poi&amp;nts (%)</source>
        <translation>Comisi&amp;ón (%)</translation>
    </message>
    <message>
        <source>Other ch&amp;arges</source>
        <translation>Otros &amp;gastos</translation>
    </message>
    <message>
        <source>Please enter a term from 1 to %1 months.</source>
        <translation>Introduzca un plazo de 1 a %1 meses.</translation>
    </message>
    <message>
        <source>Save CS&amp;V...</source>
        <translation>Guardar CS&amp;V...</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Offer A payments</source>
        <translation>Pagos de la oferta A</translation>
    </message>
    <message>
        <source>Offer B payments</source>
        <translation>Pagos de la oferta B</translation>
    </message>
    <message>
        <source>Offer A compounding</source>
        <translation>Capitalización de la oferta A</translation>
    </message>
    <message>
        <source>Offer B compounding</source>
        <translation>Capitalización de la oferta B</translation>
    </message>
    <message>
        <source>T&amp;erms...</source>
        <extracomment>The button that opens offer A&apos;s form of loan terms (each offer&apos;s button has its own access key).</extracomment>
        <translation>Condicio&amp;nes...</translation>
    </message>
    <message>
        <source>Ter&amp;ms...</source>
        <extracomment>The button that opens offer B&apos;s form of loan terms (each offer&apos;s button has its own access key).</extracomment>
        <translation>Condiciones (&amp;S)...</translation>
    </message>
    <message>
        <source>Payments (fre&amp;quency)</source>
        <translation>Pagos (&amp;Q)</translation>
    </message>
    <message>
        <source>Compound&amp;ing</source>
        <translation>Capitali&amp;zación</translation>
    </message>
    <message>
        <source>Balloon, interest-only, rate changes</source>
        <translation>Cuota final, solo intereses, tipos</translation>
    </message>
    <message>
        <source>Offer B terms</source>
        <translation>Condiciones de la oferta B</translation>
    </message>
    <message>
        <source>Offer A terms</source>
        <translation>Condiciones de la oferta A</translation>
    </message>
    <message>
        <source>balloon with payment %1</source>
        <translation>cuota final con la cuota %1</translation>
    </message>
    <message numerus="yes">
        <source>%n interest-only payment(s)</source>
        <translation>
            <numerusform>%n cuota solo de intereses</numerusform>
            <numerusform>%n cuotas solo de intereses</numerusform>
        </translation>
    </message>
    <message>
        <source>rate changes %1</source>
        <translation>cambios de tipo %1</translation>
    </message>
    <message>
        <source>the payment kept</source>
        <translation>cuota mantenida</translation>
    </message>
    <message>
        <source>adjustable rate %1</source>
        <translation>tipo variable %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>vn::TfrmDisclaim</name>
    <message>
        <source>Disclaimer</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations,</source>
        <translation>NOTA:  Aunque se ha procurado que estos cálculos sean exactos,</translation>
    </message>
    <message>
        <source>there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of this information to your particular financial question.</source>
        <translation>NO HAY  GARANTÍA ALGUNA,  expresa o implícita, de la exactitud ni de la aplicabilidad de esta información a su caso financiero.</translation>
    </message>
    <message>
        <source>Please consult your own financial advisor before making any financial decision.</source>
        <translation>Consulte a su asesor financiero antes de tomar cualquier decisión financiera.</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;Aceptar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>vn::TfrmMain</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Valid results cannot be calculated using
<byte value="xd"/>the variables you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with reasonable values.</source>
        <translation>Con los valores introducidos no se pueden
<byte value="xd"/>calcular resultados válidos.
<byte value="xd"/>
<byte value="xd"/>Vuelva a intentarlo con valores razonables.</translation>
    </message>
    <message>
        <source>An unidentified error has occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Please enter a term from %1 to %2 months.</source>
        <translation>Introduzca un plazo de %1 a %2 meses.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Prin&amp;t Setup...</source>
        <translation>Con&amp;figurar impresión...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Check for &amp;Update ...</source>
        <translation>Buscar &amp;actualizaciones ...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Acerca &amp;de...</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>A&amp;viso legal</translation>
    </message>
    <message>
        <source>&amp;Schedule...</source>
        <translation>Cuadro de &amp;amortización...</translation>
    </message>
    <message>
        <source>Schedule for this cell...</source>
        <translation>Cuadro de amortización de esta celda...</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>&amp;Copiar tabla</translation>
    </message>
    <message>
        <source>E&amp;xport Table...</source>
        <translation>E&amp;xportar tabla...</translation>
    </message>
    <message>
        <source> Print ...</source>
        <translation> Imprimir ...</translation>
    </message>
    <message>
        <source> Printer Setup ...</source>
        <translation> Configurar impresión ...</translation>
    </message>
    <message>
        <source> Disclaimer ...</source>
        <translation> Aviso legal ...</translation>
    </message>
    <message>
        <source> Check for Updates ...</source>
        <translation> Buscar actualizaciones ...</translation>
    </message>
    <message>
        <source> Help ...</source>
        <translation> Ayuda ...</translation>
    </message>
    <message>
        <source> Exit</source>
        <translation> Salir</translation>
    </message>
    <message>
        <source>Loan Variables:</source>
        <translation>Datos del préstamo:</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <translation>Calcular:</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By:</source>
        <translation>Incremento de importes:</translation>
    </message>
    <message>
        <source>Increment Interest Rates By:</source>
        <translation>Incremento de tipos:</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source> Enter the amount of the loan</source>
        <translation> Introduzca el importe del préstamo</translation>
    </message>
    <message>
        <source>Enter the term of the loan in months</source>
        <translation>Introduzca el plazo del préstamo en meses</translation>
    </message>
    <message>
        <source> Enter the interest rate</source>
        <translation> Introduzca el tipo de interés</translation>
    </message>
    <message>
        <source> Enter the monthly payment amount</source>
        <translation> Introduzca la cuota mensual</translation>
    </message>
    <message>
        <source>PMT (P &amp;&amp; I)</source>
        <translation>Cuota (C &amp;&amp; I)</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Préstamos</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Tipos</translation>
    </message>
    <message>
        <source>Term (months)</source>
        <translation>Plazo (meses)</translation>
    </message>
    <message>
        <source> Click the radio button of the variable to be calculated and displayed in the grid.</source>
        <translation> Elija el valor que se calcula y se muestra en la tabla.</translation>
    </message>
    <message>
        <source> Click the radio button of the loan amount increment to use for calculations</source>
        <translation> Elija el incremento de los importes del préstamo para los cálculos</translation>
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
        <translation> Elija el incremento de los tipos de interés para los cálculos</translation>
    </message>
    <message>
        <source> Click the radio button of the payment increment to use for calculations</source>
        <translation> Elija el incremento de las cuotas para los cálculos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Loan</source>
        <translation>&amp;Préstamo</translation>
    </message>
    <message>
        <source>Compare &amp;Offers...</source>
        <translation>Comparar &amp;ofertas...</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Tarrowby on the Web</source>
        <translation>&amp;Tarrowby en la Web</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>Página de &amp;inicio</translation>
    </message>
    <message>
        <source>&amp;Varnello Page</source>
        <translation>Página de &amp;Varnello</translation>
    </message>
    <message>
        <source>Tarrowby&apos; Freeware Page</source>
        <translation>Página de software gratuito de Tarrowby</translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation>Buzón de &amp;sugerencias</translation>
    </message>
    <message>
        <source>Contact Tarrowby by &amp;Email</source>
        <translation>Contactar con Tarrowby por &amp;correo</translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation>&amp;Enviar sugerencias</translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation>Contactar con el soporte &amp;técnico</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Buscar en la ayuda...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>Cómo &amp;usar la ayuda</translation>
    </message>
    <message>
        <source>Contact Tech Support by &amp;Email</source>
        <translation>Contactar con el soporte técnico por corr&amp;eo</translation>
    </message>
    <message>
        <source> Click for About ...</source>
        <translation> Haga clic para Acerca de ...</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source> Welcome to Tarrowby Software&apos;s Varnello!</source>
        <translation> ¡Bienvenido a Varnello de Tarrowby Software!</translation>
    </message>
    <message>
        <source>Check an &amp;APR...</source>
        <translation>Comprobar una &amp;TAE...</translation>
    </message>
</context>
<context>
    <name>vn::TfrmPreview</name>
    <message>
        <source>Print Preview - %1</source>
        <translation>Vista previa - %1</translation>
    </message>
    <message>
        <source>Page 1 of 1</source>
        <translation>Página 1 de 1</translation>
    </message>
    <message>
        <source>Display previous page</source>
        <translation>Mostrar la página anterior</translation>
    </message>
    <message>
        <source>Display next page</source>
        <translation>Mostrar la página siguiente</translation>
    </message>
    <message>
        <source> Zoom &amp;Out</source>
        <translation> &amp;Alejar</translation>
    </message>
    <message>
        <source>Displays full page in window</source>
        <translation>Muestra la página entera en la ventana</translation>
    </message>
    <message>
        <source>Displays page at actual size</source>
        <translation>Muestra la página a tamaño real</translation>
    </message>
    <message>
        <source> Zoom &amp;In</source>
        <translation> A&amp;cercar</translation>
    </message>
    <message>
        <source>Fits width of page into window</source>
        <translation>Ajusta el ancho de la página a la ventana</translation>
    </message>
    <message>
        <source> &amp;Print</source>
        <translation> &amp;Imprimir</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>Imprimir el documento</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Close Print Preview</source>
        <translation>Cerrar la vista previa</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Payment Chart.pdf</source>
        <translation>Tabla de cuotas.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>vn::TfrmSchedule</name>
    <message>
        <source>United States APR</source>
        <translation>TAE de Estados Unidos</translation>
    </message>
    <message>
        <source>European APRC</source>
        <translation>TAE europea</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Annual Percentage Rate of Charge (APRC)</source>
        <translation>Tasa anual equivalente (TAE)</translation>
    </message>
    <message>
        <source>The APRC assumes the rates shown.</source>
        <translation>La TAE supone los tipos mostrados.</translation>
    </message>
    <message>
        <source>The APR assumes the rates shown.</source>
        <translation>La TAE supone los tipos mostrados.</translation>
    </message>
    <message>
        <source>These figures assume the first payment one month after the loan is made and are an estimate for comparing offers, not a lender&apos;s disclosure; the regulation accepts an APR within 1/8 of a point.</source>
        <translation>Estas cifras suponen la primera cuota un mes después de la entrega del préstamo y son una estimación para comparar ofertas, no la información del prestamista; la normativa admite una TAE con 1/8 de punto de diferencia.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Cuadro de amortización</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Celda</translation>
    </message>
    <message>
        <source>Extra payments and dates</source>
        <translation>Pagos extra y fechas</translation>
    </message>
    <message>
        <source>&amp;First payment</source>
        <translation>&amp;Primera cuota</translation>
    </message>
    <message>
        <source>First payment date</source>
        <translation>Fecha de la primera cuota</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>&amp;Anual</translation>
    </message>
    <message>
        <source>to the nearest cent</source>
        <translation>al céntimo más próximo</translation>
    </message>
    <message>
        <source>up to the next cent</source>
        <translation>redondeado al céntimo superior</translation>
    </message>
    <message>
        <source>Extra &amp;each month</source>
        <translation>Extra cada &amp;mes</translation>
    </message>
    <message>
        <source>startin&amp;g with payment</source>
        <translation>a partir de la c&amp;uota</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>Co&amp;sts</source>
        <translation>Co&amp;stes</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Costes</translation>
    </message>
    <message>
        <source>Poi&amp;nts</source>
        <translation>Comisi&amp;ón</translation>
    </message>
    <message>
        <source>Other ch&amp;arges</source>
        <translation>Otros &amp;gastos</translation>
    </message>
    <message>
        <source>Annual Percentage Rate</source>
        <translation>Tasa anual equivalente</translation>
    </message>
    <message>
        <source>Finance Charge</source>
        <translation>Coste financiero</translation>
    </message>
    <message>
        <source>Amount Financed</source>
        <translation>Importe financiado</translation>
    </message>
    <message>
        <source>Total of Payments</source>
        <translation>Total de pagos</translation>
    </message>
    <message>
        <source>Note rate</source>
        <translation>Tipo nominal</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Save CS&amp;V...</source>
        <translation>Guardar CS&amp;V...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation>Guardar P&amp;DF...</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>schedule.csv</source>
        <translation>amortizacion.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>schedule.pdf</source>
        <translation>amortizacion.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The schedule could not be printed.</source>
        <translation>No se pudo imprimir el cuadro de amortización.</translation>
    </message>
    <message>
        <source>One-time e&amp;xtra</source>
        <translation>Extra ú&amp;nico</translation>
    </message>
    <message>
        <source>with pay&amp;ment</source>
        <translation>c&amp;on la cuota</translation>
    </message>
    <message>
        <source>Payment ro&amp;unded</source>
        <translation>Cuota &amp;redondeada</translation>
    </message>
    <message>
        <source>Cha&amp;rt</source>
        <translation>Grá&amp;fico</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Loan terms</source>
        <translation>Condiciones del préstamo</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Semi-monthly</source>
        <translation>Quincenal</translation>
    </message>
    <message>
        <source>Bi-weekly</source>
        <translation>Cada dos semanas</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Every four weeks</source>
        <translation>Cada cuatro semanas</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestral</translation>
    </message>
    <message>
        <source>Accelerated bi-weekly</source>
        <translation>Acelerado cada dos semanas</translation>
    </message>
    <message>
        <source>Accelerated weekly</source>
        <translation>Acelerado semanal</translation>
    </message>
    <message>
        <source>As often as the payments</source>
        <translation>Con la frecuencia de los pagos</translation>
    </message>
    <message>
        <source>Semi-annually</source>
        <translation>Semestral</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>30/360</source>
        <translation>30/360</translation>
    </message>
    <message>
        <source>Actual/365</source>
        <translation>Real/365</translation>
    </message>
    <message>
        <source>Actual/actual</source>
        <translation>Real/real</translation>
    </message>
    <message>
        <source>Added to the first payment</source>
        <translation>Sumados al primer pago</translation>
    </message>
    <message>
        <source>Paid at closing</source>
        <translation>Pagados al firmar</translation>
    </message>
    <message>
        <source>Shorten the term</source>
        <translation>Acortar el plazo</translation>
    </message>
    <message>
        <source>Lower the payment</source>
        <translation>Bajar el pago</translation>
    </message>
    <message>
        <source>Loan date (&amp;1)</source>
        <translation>Fecha del préstamo (&amp;1)</translation>
    </message>
    <message>
        <source>Loan date</source>
        <translation>Fecha del préstamo</translation>
    </message>
    <message>
        <source>&amp;Balloon</source>
        <translation>Pago final (&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Keep the payment</source>
        <translation>Mantener el pago (&amp;K)</translation>
    </message>
    <message>
        <source>From payment</source>
        <translation>Desde el pago</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Tipo (%)</translation>
    </message>
    <message>
        <source>Add a rate change (&amp;8)</source>
        <translation>Añadir un cambio de tipo (&amp;8)</translation>
    </message>
    <message>
        <source>Remove it (&amp;9)</source>
        <translation>Quitar (&amp;9)</translation>
    </message>
    <message>
        <source>Adjustable rate (&amp;0)...</source>
        <translation>Tipo variable (&amp;0)...</translation>
    </message>
    <message>
        <source>Payments (fre&amp;quency)</source>
        <translation>Pagos (&amp;Q)</translation>
    </message>
    <message>
        <source>Compound&amp;ing</source>
        <translation>Capitalización (&amp;Z)</translation>
    </message>
    <message>
        <source>Day count (&amp;2)</source>
        <translation>Cómputo de días (&amp;2)</translation>
    </message>
    <message>
        <source>Odd days&apos; interest (&amp;3)</source>
        <translation>Intereses de días sueltos (&amp;3)</translation>
    </message>
    <message>
        <source>An extra payment (&amp;6)</source>
        <translation>Un pago extra (&amp;6)</translation>
    </message>
    <message>
        <source>with payment (&amp;4)</source>
        <translation>con el pago (&amp;4)</translation>
    </message>
    <message>
        <source>Interest-only payments (&amp;5)</source>
        <translation>Pagos solo de intereses (&amp;5)</translation>
    </message>
    <message>
        <source>Rate changes (&amp;7)</source>
        <translation>Cambios de tipo (&amp;7)</translation>
    </message>
    <message>
        <source>nothing is financed</source>
        <translation>no se financia nada</translation>
    </message>
</context>
<context>
    <name>vn::TfrmUpdate</name>
    <message>
        <source>Tarrowby Software Update Center</source>
        <translation>Centro de actualizaciones de Tarrowby Software</translation>
    </message>
    <message>
        <source>Update picture</source>
        <translation>Imagen de actualización</translation>
    </message>
    <message>
        <source>Current Application</source>
        <translation>Aplicación actual</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Aplicación:</translation>
    </message>
    <message>
        <source>Developer:</source>
        <translation>Desarrollador:</translation>
    </message>
    <message>
        <source>Your Current Version:</source>
        <translation>Su versión:</translation>
    </message>
    <message>
        <source> Current Version</source>
        <translation> Versión actual</translation>
    </message>
    <message>
        <source>Current Compile Date:</source>
        <translation>Fecha de compilación:</translation>
    </message>
    <message>
        <source> Current Compile Date</source>
        <translation> Fecha de compilación</translation>
    </message>
    <message>
        <source>Online Information:</source>
        <translation>Info en línea:</translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation>Estado desconocido</translation>
    </message>
    <message>
        <source>Download URL:</source>
        <translation>URL de descarga:</translation>
    </message>
    <message>
        <source>Update Status:  Unknown</source>
        <translation>Estado de actualización:  desconocido</translation>
    </message>
    <message>
        <source>Compile Date:</source>
        <translation>Compilación:</translation>
    </message>
    <message>
        <source>Newest Version on Server:</source>
        <translation>Última versión en el servidor:</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation> &amp;Buscar</translation>
    </message>
    <message>
        <source> Check for Update ...</source>
        <translation> Buscar una actualización ...</translation>
    </message>
    <message>
        <source> &amp;Retrieve Update</source>
        <translation> &amp;Obtener actualización</translation>
    </message>
    <message>
        <source> Retrieve Update ...</source>
        <translation> Obtener la actualización ...</translation>
    </message>
    <message>
        <source> &amp;Close Update Center</source>
        <translation> &amp;Cerrar el centro</translation>
    </message>
    <message>
        <source>Get Info failed due to:<byte value="xd"/>
</source>
        <translation>No se pudo obtener la información por:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation>Información de actualización</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>No hay actualizaciones</translation>
    </message>
</context>
</TS>
