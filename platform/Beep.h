#pragma once

// The platform's default alert sound.
void Beep();
