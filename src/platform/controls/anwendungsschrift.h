#pragma once
// The font of the windows. They were laid out in twips for "MS Sans Serif" and
// "Arial" at 8.25 points; Liberation Sans (fonts-liberation2) has Arial's
// widths, so their captions fit the controls as designed. Point sizes map to
// pixels with the screen's logical dots per inch, as twips do, and the scaling
// of a window multiplies them with its vertical factor.
namespace platform::controls {

// Once at start-up, after the application object exists: Liberation Sans 8.25
// as the application's font, and the layout names mapped to the Liberation
// faces ("Arial", "MS Sans Serif", "Helvetica" to Liberation Sans, "Times New
// Roman" to Liberation Serif, "Courier New" to Liberation Mono, "Comic Sans
// MS" to Comic Neue of fonts-comic-neue).
void anwendungsschriftSetzen();

} // namespace platform::controls
