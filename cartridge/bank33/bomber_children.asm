; The short-lived children of the bomber's fight: the blasts that its bomb
; children and its final sequence leave, jumping about with a sound at every
; jump and gone after 40 frames; the debris it throws off at the end of its
; first phase, 12 frames along the fall-away arc; and the falling piece of
; its final sequence, which waits, pops up, hangs and falls drifting left
; until the object pass frees it outside the view. None of them has states.

BLAST_FLICKER_TIME equ 4
BLAST_JUMP_EVERY equ 8                ; frames between the jumps
BLAST_GONE_AT equ $28
SFX_BLAST_JUMP equ $A9
DEBRIS_FLICKER_TIME equ 4
SFX_DEBRIS equ $07
FALLING_PIECE_TOGGLE equ 6
SFX_FALLING_PIECE equ $D0

; A blast's frame: out of the strike check, flickering every 4 frames; its
; age one more, in A, its jumps at AT_8, AT_16, AT_24 and AT_32 frames; freed
; at 40.
blast_step macro at_8, at_16, at_24, at_32
  ld hl, h_obj_flags
  set 3, (hl)
  ld l, low(h_obj_timer)
  dec (hl)
  jr nz, .age
  ld (hl), BLAST_FLICKER_TIME
  ld l, low(h_obj_frame)
  ld a, (hl)
  xor 1
  ld (hl), a
.age:
  ld l, low(h_obj_countdown)
  inc (hl)
  ld a, (hl)
  cp BLAST_JUMP_EVERY
  jp z, at_8
  cp 2 * BLAST_JUMP_EVERY
  jp z, at_16
  cp 3 * BLAST_JUMP_EVERY
  jp z, at_24
  cp 4 * BLAST_JUMP_EVERY
  jp z, at_32
  cp BLAST_GONE_AT
  ret nz
  xor a
  ldh (h_obj_flags), a
  ret
  endm

; A jump sideways: X OP (add or sub) AMOUNT, CARRY (inc or dec) taking the
; carry into the high byte, then the jump's sound. H = $FF.
blast_jump_x macro op, amount, carry
  ld l, low(h_obj_x)
  ld a, (hl)
  op amount
  ld (hl+), a
  jr nc, .sound
  carry (hl)
  jr .sound
  endm

; The blast of a struck bomb and of the final sequence: right 16, down 8 and
; back left, right 16 again, down 4 and left 8.
  org $7D16
bomber_blast:
  blast_step .right, .down_and_left, .right, .down_and_left_near
.right:
  blast_jump_x add, 16, inc
.down_and_left:
  ld l, low(h_obj_y)
  ld a, (hl)
  add 8
  ld (hl+), a
  jr nc, .left_16
  inc (hl)
.left_16:
  inc l
  ld a, (hl)
  sub 16
  ld (hl+), a
  jr nc, .sound
  dec (hl)
  jr .sound
.down_and_left_near:
  ld l, low(h_obj_y)
  ld a, (hl)
  add 4
  ld (hl+), a
  jr nc, .left_8
  inc (hl)
.left_8:
  inc l
  ld a, (hl)
  sub 8
  ld (hl+), a
  jr nc, .sound
  dec (hl)
.sound:
  ld a, SFX_BLAST_JUMP
  ldh (h_sfx_request + 1), a
  ret

; The blast of a bomb whose fuse burnt out: right 16, then across its spawn
; point to 16, 32 and 32 pixels on the other sides.
bomber_fuse_blast:
  blast_step .right_16, .left_32, .right_48, .left_64
.sound:
  ld a, SFX_BLAST_JUMP
  ldh (h_sfx_request + 1), a
  ret
.right_16:
  blast_jump_x add, 16, inc
.left_32:
  blast_jump_x sub, 32, dec
.right_48:
  blast_jump_x add, 48, inc
.left_64:
  blast_jump_x sub, 64, dec

; Debris: the sound in its first three frames, the frame one on every 4
; frames, freed at the third; the fall-away arc the way its counter flags
; face.
bomber_debris:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_flags
  set 3, (hl)
  ld l, low(h_obj_countdown)
  ld a, (hl)
  and a
  jr z, .frame
  dec (hl)
  ld a, SFX_DEBRIS
  ldh (h_sfx_request + 1), a
.frame:
  ld l, low(h_obj_timer)
  dec (hl)
  jr nz, .fly
  ld (hl), DEBRIS_FLICKER_TIME
  inc l
  dec (hl)
  jr nz, .next_frame
  xor a
  ldh (h_obj_flags), a
  ret
.next_frame:
  ld l, low(h_obj_frame)
  inc (hl)
.fly:
  ldh a, (h_obj_counter_flags)
  rlca
  jp c, drift_right
  jp drift_left

; The falling piece: still for its start delay (the sound as it ends), then
; a pixel left and a step of its rise-and-fall table every frame.
  org $7E5B
bomber_falling_piece:
  ld a, $81
  ldh (h_obj_prestep), a
  ld a, FALLING_PIECE_TOGGLE
  call two_frame_toggle
  ld l, low(h_obj_flags)
  set 3, (hl)
  ld l, low(h_obj_countdown)
  ld a, (hl)
  and a
  jr z, .fall
  dec (hl)
  ret nz
  ld a, SFX_FALLING_PIECE
  ldh (h_sfx_request + 1), a
  ret
.fall:
  call x_minus_one_pixel
  ld bc, falling_piece_motion
  jp y_table_step
