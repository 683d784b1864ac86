// Rough cost of the Fast math forms against the exact ones: a plain loop per
// function, printing nanoseconds per call. Not a test; numbers vary by machine.
#include <chrono>
#include <cstdio>

#include "kavrin_vector.h"

namespace {

// Volatile, so each result must be stored and the optimiser cannot drop the work being timed.
volatile float g_sink_f;
volatile int g_sink_i;

// The size is a power of two, so i & 1023 wraps the index: 1023 + 1 gives 0.
vector g_vecs[1024];

// F is the lambda's own type, so its body can be inlined; the figure still includes the loop and
// the volatile store, so compare pairs.
template <typename F>
void Time(const char* name, F f) {
    const int kCalls = 4000000;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kCalls; i++) f(i);
    const auto t1 = std::chrono::steady_clock::now();
    const double ns = std::chrono::duration<double, std::nano>(t1 - t0).count() / kCalls;
    std::printf("%-24s %7.2f ns/call\n", name, ns);
}

}  // namespace

int main() {
    InitMathTables();
    unsigned s = 1;
    for (vector& v : g_vecs) {
        // Unsigned overflow wraps, and the fixed seed repeats the same vectors each run. s >> 20
        // leaves 0 to 4095, so components span -2048 to 2047.
        s = s * 1664525u + 1013904223u;
        v.x = static_cast<float>(s >> 20) - 2048;
        s = s * 1664525u + 1013904223u;
        v.y = static_cast<float>(s >> 20) - 2048;
        s = s * 1664525u + 1013904223u;
        v.z = static_cast<float>(s >> 20) - 2048;
    }

    Time("FixSin", [](int i) { g_sink_f = FixSin(static_cast<angle>(i * 7)); });
    Time("FixSinFast", [](int i) { g_sink_f = FixSinFast(static_cast<angle>(i * 7)); });
    Time("vm_GetMagnitude", [](int i) { g_sink_f = vm_GetMagnitude(&g_vecs[i & 1023]); });
    Time("vm_GetMagnitudeFast", [](int i) { g_sink_f = vm_GetMagnitudeFast(&g_vecs[i & 1023]); });
    Time("vm_VectorDistance", [](int i) { g_sink_f = vm_VectorDistance(&g_vecs[i & 1023], &g_vecs[(i + 1) & 1023]); });
    Time("vm_VectorDistanceQuick",
         [](int i) { g_sink_f = vm_VectorDistanceQuick(&g_vecs[i & 1023], &g_vecs[(i + 1) & 1023]); });
    Time("cast to int", [](int i) { g_sink_i = static_cast<int>(g_vecs[i & 1023].x * 0.37f + 0.5f); });
    Time("FloatRound", [](int i) { g_sink_i = FloatRound(g_vecs[i & 1023].x * 0.37f); });
    // x / 32 stays within 64 either way, so the product is at most 4194304 in size and fits an
    // int.
    Time("cast to fix", [](int i) { g_sink_i = static_cast<int>(g_vecs[i & 1023].x * (1.0f / 32) * 65536.0f); });
    Time("FloatToFixFast", [](int i) { g_sink_i = FloatToFixFast(g_vecs[i & 1023].x * (1.0f / 32)); });
    return 0;
}
