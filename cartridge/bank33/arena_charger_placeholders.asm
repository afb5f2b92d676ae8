; PLACEHOLDER for the lead: the arena charger's restart of its cycle, the
; start of its wait, its pre-step clear and its frame-pair tables, which come
; with its set-up, main handler, charge and slide. Until then these
; addresses hold no code and no data (the labels take no bytes); the wait,
; jump and stamp name them, and the tests stop where an update reaches them
; (arena_charger_moves_test says what it leaves to them).
  org $6A0A
arena_charger_restart:
  org $6B89
arena_charger_wait_start:
  org $6E7C
arena_charger_prestep_clear:
  org $6E9C
arena_charger_jump_pairs_left:
  org $6EA0
arena_charger_jump_pairs_right:
  org $6EA4
arena_charger_stamp_pairs_left:
  org $6EA8
arena_charger_stamp_pairs_right:
