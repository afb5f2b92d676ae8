; Bank 01.

  bank $01
  include "contact.inc"
  include "game_state_placeholder.asm"
  include "contact_pass.asm"
  include "contact_lift.asm"
  include "contact_solid.asm"
  include "contact_items_and_platforms.asm"
  include "contact_catch_stun_hold.asm"
  include "contact_flatten_and_capture.asm"
  include "contact_side_choices.asm"
  include "contact_captures.asm"
  include "contact_form_changes.asm"
  include "contact_forms_holds_and_items.asm"
  include "contact_tails.asm"
  include "contact_outcomes.asm"
  include "counter_loss.asm"
  include "projectile_contact.asm"
