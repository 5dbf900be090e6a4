#pragma once

// Transcendental functions that give the same bits on every CPU. Lock-step peers must compute
// alike, and C libraries differ from one CPU to the next in the last bit of these functions. They
// are the functions behind the script VM's `math`, so that what the host works out for a script
// is what the script would have worked out itself.
//
// Each is within one ulp of the exact result (Hypot within half of one), and is defined for every
// input: NaN and the infinities give what IEEE 754 and C say. A float overload computes in double
// precision and rounds once, to the same float everywhere.

namespace base::portable {

double Acos(double x);
double Asin(double x);
double Atan(double x);
double Atan2(double y, double x);
double Cos(double x);
double Cosh(double x);
double Exp(double x);
double Hypot(double x, double y);
double Log(double x);
double Log10(double x);
double Pow(double x, double y);
double Sin(double x);
double Sinh(double x);
double Tan(double x);
double Tanh(double x);

inline float Acos(float x) { return static_cast<float>(Acos(static_cast<double>(x))); }
inline float Atan2(float y, float x) {
  return static_cast<float>(Atan2(static_cast<double>(y), static_cast<double>(x)));
}
inline float Cos(float x) { return static_cast<float>(Cos(static_cast<double>(x))); }
inline float Pow(float x, float y) {
  return static_cast<float>(Pow(static_cast<double>(x), static_cast<double>(y)));
}
inline float Sin(float x) { return static_cast<float>(Sin(static_cast<double>(x))); }
inline float Tan(float x) { return static_cast<float>(Tan(static_cast<double>(x))); }

}  // namespace base::portable
