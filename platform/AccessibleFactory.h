#pragma once
// Hands Qt the accessibility interfaces of the platform layer's own widgets: the skinned
// windows with their picture buttons and the report list with its lines; and every line edit's,
// whose text Qt's own reads short. Installed once, by the first such widget made.

void InstallPlatformAccessibility();
