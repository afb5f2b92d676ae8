; Bank 00, the home bank (0000-3FFF), always mapped.

  bank 0
  include "bank00/vectors.asm"
  include "bank00/header.asm"
  include "bank00/start.asm"
