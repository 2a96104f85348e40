#pragma once

// What a screen reader is told about the controls Qt knows only as plain
// widgets or labels: the window is a frame, the language choice a group of
// radio items, the "stay on top" label a switch, the link labels links with
// an action that opens them. Installed once; later calls do nothing.
void InstallAccessibility();
