/*
 * Hands control to the engine, whose result becomes the exit code.
 */
#include "engine/platform/app_loop.h"

int main() { return engine::RunApp("Splash"); }
