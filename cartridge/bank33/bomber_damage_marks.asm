; The bomber of type 0x3F showing its damage: the flash of its knock-backs and
; of its way to the middle of the view, and the one or two marks (tile $EC)
; drawn beside it after the first and the second hit of each phase. On the
; monochrome model the marks go straight into the shadow OAM before the
; objects' sprites; on the colour model they go into the deferred sprite
; pair, which the object pass draws after every object (stored back to
; front, as the colour model fills the shadow OAM downward).

BOMBER_PALETTE equ $06
BOMBER_FLASH_PALETTE equ $10
MARK_TILE equ $EC
MARK_X equ 6                          ; OAM X: 2 pixels left of the object
MARK_SPACING equ 8
NO_SECOND_MARK equ $C0                ; a deferred sprite below the screen

; Out of the contact pass; every fourth frame the attribute changes: between
; $06 and $10 on the colour model, its bit 4 on the monochrome one. H is left
; at $FF: the knock-backs go on through L alone.
  org $7832
bomber_flash_step:
  ld hl, h_obj_prestep
  ld (hl), $81
  ldh a, (h_frame_tick)
  and 3
  ret nz
  ldh a, (h_kqv_flag)
  and a
  jr z, .monochrome
  ldh a, (h_obj_attr)
  cp BOMBER_PALETTE
  ld a, BOMBER_FLASH_PALETTE
  jr z, .store
  ld a, BOMBER_PALETTE
.store:
  ldh (h_obj_attr), a
  ret
.monochrome:
  ldh a, (h_obj_attr)
  xor BOMBER_FLASH_PALETTE
  jr .store

; A mark's shadow-OAM entry at HL, (B, A, the tile, the palette), and the
; fill index after it.
oam_mark_at_x macro
  ld (hl), b
  inc l
  ld (hl+), a
  ld a, MARK_TILE
  ld (hl+), a
  ld a, BOMBER_PALETTE
  ld (hl+), a
  ld a, l
  ld (w_oam_fill_index), a
  endm

; A phase's marks start: none at strength UNHURT; A = the object's Y low
; byte.
damage_marks_unless macro unhurt
  ldh a, (h_obj_counter_flags)
  and $0F
  cp unhurt
  ret z
  ldh a, (h_obj_y)
  endm

; The marks, A = their height on the screen before the camera: one at
; strength ONE_MARK, two at any other.
draw_damage_marks macro one_mark
  ld hl, h_scroll_y
  sub (hl)
  ld b, a
  ldh a, (h_obj_x)
  add MARK_X
  ld hl, h_scroll_x
  sub (hl)
  ld c, a
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  ld a, (w_oam_fill_index)
  ld l, a
  ld h, high(w_shadow_oam)
  ld a, c
  oam_mark_at_x
  ldh a, (h_obj_counter_flags)
  and $0F
  cp one_mark
  ret z
  ld a, c
  sub MARK_SPACING
  oam_mark_at_x
  ret
.colour:
  ld hl, w_deferred_sprites
  ld (hl), BOMBER_PALETTE
  inc l
  ld (hl), MARK_TILE
  inc l
  ld (hl), c
  inc l
  ld (hl), b
  inc l
  ldh a, (h_obj_counter_flags)
  and $0F
  cp one_mark
  jr z, .one_mark
  ld (hl), BOMBER_PALETTE
  inc l
  ld (hl), MARK_TILE
  inc l
  ld a, c
  sub MARK_SPACING
  ld (hl+), a
  ld (hl), b
  ld a, b
  ld (w_deferred_sprites_flag), a
  ret
.one_mark:
  ld a, NO_SECOND_MARK
  ld b, 5
.fill:
  ld (hl+), a
  dec b
  jr nz, .fill
  ret
  endm

; The first phase's, 32 pixels above the object's base line on the screen.
bomber_first_phase_marks:
  damage_marks_unless 7
  sub $10
  draw_damage_marks 6

; The second phase's, 16 pixels above it.
  org $78CC
bomber_second_phase_marks:
  damage_marks_unless 4
  draw_damage_marks 3
