#pragma once

class ControlSet;

// The rearranging rules move controls to fixed places; the controls' widths and heights are the
// program's own and were chosen for their design places. After a rule has run, a control that
// runs into a neighbour beginning to its right, or below it in the same column, or past the edge
// of its frame or screen, is made narrower (or lower) to end short of it, so that no two controls
// cover each other. No control moves. Background pictures (`Image1`) and lines are left as they
// are; a hover button pair keeps one size for both pictures.
void keepApart(ControlSet& controls);
