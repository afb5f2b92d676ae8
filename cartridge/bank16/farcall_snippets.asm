; Far calls copied into RAM, so that scene code running in bank 16 reaches a
; routine of another bank: each maps the target's bank, calls it and maps the
; caller's bank again; the target's B, C, D, E, H and L come back unchanged.

SNIPPET_LENGTH equ $14

; A 20-byte far call of TARGET in BANK.
ram_far_call_snippet macro bank, target
  ldh a, (h_rom_bank)
  push af
  ld a, bank
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call target
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret
  endm

; The far call of the figure's jump machine into the first snippet slot.
  org $695F
install_jump_machine_snippet:
  ld hl, jump_machine_snippet
  ld de, w_farcall_snippets
  ld b, SNIPPET_LENGTH
  call copy_short
  ret

jump_machine_snippet:
  ram_far_call_snippet $09, run_player_hop

; The far calls of the closing screen: the scripted motion sub-mode into the
; first slot, scene 6's tile reveal into the second.
  org $6B7E
install_motion_snippet:
  ld hl, motion_snippet
  ld de, w_farcall_snippets
  ld b, SNIPPET_LENGTH
  call copy_short
  ret

motion_snippet:
  ram_far_call_snippet $13, run_closing_screen_movers

install_tile_reveal_snippet:
  ld hl, tile_reveal_snippet
  ld de, w_farcall_snippets + $20
  ld b, SNIPPET_LENGTH
  call copy_short
  ret

tile_reveal_snippet:
  ram_far_call_snippet $11, queue_scene_tile_update
