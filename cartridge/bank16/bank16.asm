; Bank 16.

  bank $16
  include "scene_sequencer_placeholder.asm"
