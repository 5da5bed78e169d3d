// The four loan formulas, with every arithmetic fault raised from a check of its intermediate.
#include "engine/formulas.h"

#include <cfloat>
#include <cmath>

#include "engine/errors.h"

namespace vn {
namespace {

// Products and quotients that are not stored run at extended precision, as the formulas allow;
// every value marked "(double)" in the formulas goes through ToDouble.
using Ext = long double;

// Storing an extended value into a double: an infinity or a value beyond the double range is an
// overflow, a NaN an invalid operation; underflow to zero is silent.
double ToDouble(Ext v) {
  if (std::isnan(v)) throw EInvalidOp();
  if (std::fabs(v) > static_cast<Ext>(DBL_MAX)) throw EOverflow();
  return static_cast<double>(v);
}

Ext Ln(Ext x) {
  if (std::isnan(x) || x < 0) throw EInvalidOp();
  if (x == 0) throw EZeroDivide();
  return std::log(x);
}

Ext Exp(Ext x) {
  if (std::isnan(x)) throw EInvalidOp();
  Ext y = std::exp(x);
  if (std::isinf(y)) throw EOverflow();
  return y;
}

Ext Div(Ext a, Ext b) {
  if (b == 0) {
    if (a == 0 || std::isnan(a)) throw EInvalidOp();
    throw EZeroDivide();
  }
  Ext q = a / b;
  if (std::isnan(q)) throw EInvalidOp();
  if (std::isinf(q)) throw EOverflow();
  return q;
}

// E(t) = ln((e^t - 1) / t), with E(0) = 0, accurate in relative terms near 0 where the loan
// equation's root lies when the payments nearly equal the loan.
double LnExpm1OverT(double t) {
  if (t == 0) return 0;
  if (std::fabs(t) < 0.1) {
    // t/2 + ln(sinh(t/2) / (t/2)), the series in u = (t/2)^2.
    const double u = 0.25 * t * t;
    return 0.5 * t + u * (1.0 / 6 + u * (-1.0 / 180 + u * (1.0 / 2835 + u * (-1.0 / 37800 + u / 467775))));
  }
  if (t > 700) return t + std::log1p(-std::exp(-t)) - std::log(t);
  return std::log(std::expm1(t) / t);
}

// E'(t) = 1 / (1 - e^-t) - 1 / t.
double LnExpm1OverTSlope(double t) {
  if (std::fabs(t) < 0.1) return 0.5 + t / 12 - t * t * t / 720 + t * t * t * t * t / 30240;
  return 1 / -std::expm1(-t) - 1 / t;
}

}  // namespace

double CalcPayment(std::int32_t termMonths, double loan, double monthlyRate) {
  if (termMonths == 0) return 0;
  const Ext n = termMonths;
  if (monthlyRate == 0) return ToDouble(Div(loan, n));
  const double v = ToDouble(Exp(-n * Ln(Ext{1} + monthlyRate)));
  return ToDouble(Div(static_cast<Ext>(loan) * monthlyRate, Ext{1} - v));
}

double CalcLoanAmount(std::int32_t termMonths, double futureValue, double annualRate, double payment) {
  const Ext n = termMonths;
  if (annualRate == 0) return ToDouble(n * payment);
  const double r = ToDouble(static_cast<Ext>(annualRate) / 1200);
  const double u = ToDouble(Ext{1} + r);
  const Ext lnU = Ln(u);
  const double a = ToDouble(Exp(-n * lnU));
  const double b = ToDouble(Exp(n * lnU));
  const double d =
      ToDouble(static_cast<Ext>(payment) + static_cast<Ext>(futureValue) * r - static_cast<Ext>(payment) * b);
  return ToDouble(-Div(static_cast<Ext>(a) * d, r));
}

// Solves P = L' x / (1 - (1 + x)^-n) for the monthly rate x and returns 1200 x. With y = ln(1 + x)
// the payment ratio is g(y) = (e^y - 1) / (1 - e^-ny), increasing from 0 (y -> -inf) through 1/n
// (y = 0) to infinity, so for c = P / L' > 0 there is exactly one root: negative when P n < L'.
// The equation is solved as ln(n g(y)) = E(y) - E(-ny) = ln(c n), which keeps full relative
// precision near y = 0; Newton's method runs inside a shrinking bracket and falls back to
// bisection, so it ends in a bounded number of steps. Every power goes through its logarithm, so no
// step can overflow. No root (c <= 0, n <= 0) gives 0.
double CalcRate(std::int32_t termMonths, double loan, double deductedFraction, double payment) {
  const double principal = (1 - deductedFraction) * loan;
  if (termMonths <= 0 || principal == 0 || payment == 0) return 0;
  if (!std::isfinite(principal) || !std::isfinite(payment)) return 0;
  if ((principal < 0) != (payment < 0)) return 0;
  const double p = std::fabs(payment);
  const double l = std::fabs(principal);
  const double n = termMonths;
  const double excess = std::fma(p, n, -l);  // P n - L', rounded once
  if (excess == 0) return 0;

  // ln(c n), from the relative excess where the root is near 0.
  const double ratio = p / l;
  double lnCn;
  if (const double d = excess / l; std::isfinite(d) && std::fabs(d) < 0.5)
    lnCn = std::log1p(d);
  else if (std::isnormal(ratio) && std::isfinite(ratio * n))
    lnCn = std::log(ratio * n);
  else
    lnCn = std::log(p) - std::log(l) + std::log(n);
  const double lnC = lnCn - std::log(n);

  auto f = [&](double y) { return LnExpm1OverT(y) - LnExpm1OverT(-n * y) - lnCn; };
  auto df = [&](double y) { return LnExpm1OverTSlope(y) + n * LnExpm1OverTSlope(-n * y); };

  double lo, hi;
  if (excess > 0) {
    // max(x, 1/n) <= g <= x + 1/n bounds the root x to [c - 1/n, c]. The lower bound comes from
    // the excess itself: c - 1/n formed by subtraction loses all its digits when c is near 1/n,
    // and a bound above the root would be taken for it.
    const double lower = excess / l / n;
    if (lnC <= 40 && std::isnormal(ratio)) {
      hi = std::log1p(ratio);
      lo = std::isfinite(lower) ? std::log1p(lower) : 0;
    } else {
      hi = lnC > 40 ? lnC : std::log1p(std::exp(lnC));
      lo = lnC > 40 || !std::isfinite(lower) ? 0 : std::log1p(lower);
    }
    if (!(lo < hi)) lo = 0;
  } else {
    // g < 1 / (e^-ny - 1), so g(y) <= c at y = -ln(1 + 1/c) / n.
    const double lnRecip = lnC < -40 ? -lnC : std::log1p(std::exp(-lnC));
    lo = -lnRecip / n;
    hi = 0;
  }

  // A bound can itself be the root to within rounding (one payment, far below the loan).
  if (f(lo) >= 0) return ToDouble(static_cast<Ext>(std::expm1(lo)) * 1200);
  if (f(hi) <= 0) return ToDouble(static_cast<Ext>(std::expm1(hi)) * 1200);

  double y = 0.5 * (lo + hi);
  for (int i = 0; i < 200; ++i) {
    const double fy = f(y);
    if (fy == 0 || std::isnan(fy)) break;
    if (fy < 0)
      lo = y;
    else
      hi = y;
    double next = y - fy / df(y);
    // A Newton step just past a bound means the root sits at that bound to within rounding.
    if (std::isfinite(next) && next <= lo && lo - next <= 1e-9 * std::fabs(lo)) next = std::nextafter(lo, hi);
    if (std::isfinite(next) && next >= hi && next - hi <= 1e-9 * std::fabs(hi)) next = std::nextafter(hi, lo);
    if (!std::isfinite(next) || next <= lo || next >= hi) next = 0.5 * (lo + hi);
    if (next == y || next <= lo || next >= hi) break;
    const double step = std::fabs(next - y);
    y = next;
    if (step <= 2 * DBL_EPSILON * std::fabs(y) || hi - lo <= 2 * DBL_EPSILON * std::fabs(y)) break;
  }
  return ToDouble(static_cast<Ext>(std::expm1(y)) * 1200);
}

double CalcTerm(double loan, double payment, double annualRate) {
  const double r = ToDouble(static_cast<Ext>(annualRate) / 1200);
  if (r == 0) return ToDouble(Div(loan, payment));
  const Ext t = 1 - Div(static_cast<Ext>(r) * loan, payment);
  if (!(t > 0)) return 0;
  const double years = ToDouble(Div(Ln(t), -12 * Ln(Ext{1} + r)));
  return ToDouble(static_cast<Ext>(years) * 12);
}

}  // namespace vn
