/*
 * Forwards each double function to one fixed SLEEF routine; the header's float overloads pass
 * through here too, so swapping a routine can change results in both precisions.
 */
#include "base/portable_math.h"

// SLEEF's "cinz" functions in plain C: no vector unit and no fused multiply-add decides a bit.
#include <sleef.h>

namespace base::portable {

double Acos(double x) { return Sleef_cinz_acosd1_u10purec(x); }
double Asin(double x) { return Sleef_cinz_asind1_u10purec(x); }
double Atan(double x) { return Sleef_cinz_atand1_u10purec(x); }
// The argument order is C's, y first: Atan2(1, 0) is about 1.5708, while Atan2(0, 1) is 0.
double Atan2(double y, double x) { return Sleef_cinz_atan2d1_u10purec(y, x); }
double Cos(double x) { return Sleef_cinz_cosd1_u10purec(x); }
double Cosh(double x) { return Sleef_cinz_coshd1_u10purec(x); }
double Exp(double x) { return Sleef_cinz_expd1_u10purec(x); }
// The u05 suffix carries the tighter half-ulp bound; the u10 routines used elsewhere here allow
// one ulp.
double Hypot(double x, double y) { return Sleef_cinz_hypotd1_u05purec(x, y); }
double Log(double x) { return Sleef_cinz_logd1_u10purec(x); }
double Log10(double x) { return Sleef_cinz_log10d1_u10purec(x); }
double Pow(double x, double y) { return Sleef_cinz_powd1_u10purec(x, y); }
double Sin(double x) { return Sleef_cinz_sind1_u10purec(x); }
double Sinh(double x) { return Sleef_cinz_sinhd1_u10purec(x); }
double Tan(double x) { return Sleef_cinz_tand1_u10purec(x); }
double Tanh(double x) { return Sleef_cinz_tanhd1_u10purec(x); }

}  // namespace base::portable
