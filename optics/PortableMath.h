#pragma once
// The few elementary functions the optics needs, computed from IEEE
// additions, multiplications, divisions and square roots alone, so that the
// desktop programs and the browser get the same double from the same input.
// Each system's maths library rounds its last bit its own way, and a table
// prints every digit. Each result lies within an ulp of the true value.

// sin(pi x), for any finite x; exactly 0, 1 or -1 at whole and half turns,
// a zero with x's sign.
double SinPi(double x);

// e^x.
double Exp(double x);

// x^y for finite x > 0, NaN otherwise; within an ulp while |y| <= 8 (the
// optics raises to 2.4, 1/2.4, 1/2.2 and -5), its error growing with |y|
// beyond.
double Pow(double x, double y);

// The real cube root, negative for negative x.
double Cbrt(double x);
