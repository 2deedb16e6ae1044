#pragma once
// The panel that lists bought aircraft and installations waiting to be placed.
void DrawAircraftPanel();
