// The result screen's builder, for screens of its class and of classes derived from it.
#pragma once

#include "engine/core/GameObject.h"

class ResultScreen;

// Draws the result screen's layouts onto `go` and wires them into `screen` (a component of `go`).
void BuildResultScreenInto(engine::GameObject& go, ResultScreen& screen);
