; Bank 13.

  bank $13
  include "counter_screens_placeholder.asm"
  include "counter_screens_scaffold.asm"
  include "pending_h8.inc"
  include "state4_round.inc"
  include "price_payments.asm"
  include "price_menu.asm"
  include "card_grid.asm"
  include "state4_round_machines.asm"
  include "state4_normal_round.asm"
  include "demonstration_round_placeholder.asm"
  include "standins_h8.asm"
