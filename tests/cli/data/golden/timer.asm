CHIP TK8P2711

.code
org 0x0000
  jmp reset
org 0x0008
  jmp isr

reset:
  CALL Timer_Init
  B0BSET FGIE
  MOV A, #(0x5A)
  B0MOV WDTR, A
main_loop:
  jmp main_loop
isr:
  // interrupt service routines:
  B0BTS1 FT0IRQ
  jmp L1
  B0BCLR FT0IRQ
  // T0 interval elapsed
L1:
  B0BTS1 FTC0IRQ
  jmp L2
  B0BCLR FTC0IRQ
  // TC0 interval elapsed
L2:
  reti

Timer_Init:
  MOV A, #0x50
  B0MOV T0M, A  //Fcpu: 4.000000MHZ//CLK source: Fcpu
  MOV A, #0x06
  B0MOV T0C, A  //0.500000ms
  B0BCLR FT0IRQ
  B0BSET FT0IEN
  B0BSET FT0ENB
  MOV A, #0x44
  B0MOV TC0M, A  //Fcpu: 4.000000MHZ
  B0BCLR FTC0X8  //CLK source: Fcpu
  MOV A, #0x83
  B0MOV TC0C, A  //0.500000ms(2000.000000HZ)
  MOV A, #0x83
  B0MOV TC0R, A
  B0BCLR FTC0IRQ
  B0BSET FTC0IEN
  B0BCLR FTC0CKS
  B0BSET FTC0ENB
  ret

.ENDP
