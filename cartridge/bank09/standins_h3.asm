; STAND-IN for the carry placements that sub-mode 4's frame handler calls:
; the least they must do until their own sources land is return.

  org carry_actor6_on_actor3
  ret
  org carry_actor5_on_actor2
  ret
  org carry_actor4_on_actor1
  ret
