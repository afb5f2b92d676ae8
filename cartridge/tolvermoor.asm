; The stand-in cartridge: a 2 MiB image for a PXR5 controller with battery-backed
; RAM, assembled from the sources of each bank in turn.

  size $200000

  include "hardware.inc"
  include "ram_symbols.inc"
  include "player.inc"

  include "bank00/bank00.asm"
  include "bank01/bank01.asm"
  include "bank02/bank02.asm"
  include "bank05/bank05.asm"
  include "bank08/bank08.asm"
  include "bank09/bank09.asm"
  include "bank0a/bank0a.asm"
  include "bank17/bank17.asm"
  include "bank20/bank20.asm"
  include "bank21/bank21.asm"
  include "bank23/bank23.asm"
  include "bank26/bank26.asm"
  include "bank27/bank27.asm"
  include "bank63/bank63.asm"
