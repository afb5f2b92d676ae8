; PLACEHOLDER: the charger's wait, jump, stamp, fall and return from below,
; built with its defeat in their own files; until then their entries are
; named here by their addresses. No code runs into them yet.
arena_charger_wait_turn equ $6BBB
arena_charger_jump equ $6C0D
arena_charger_stamp equ $6C36
arena_charger_fall equ $6CB1
arena_charger_return equ $6D1B
